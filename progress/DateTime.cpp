/*
 * Converts between a count of 100-nanosecond ticks and ISO 8601 text. Writing splits the time into
 * a calendar day and a time of day; parsing checks the shape with a regular expression, then the
 * ranges, and adds the parts together again. For years 1 to 9999 the written text parses back to
 * the same value.
 */
#include "progress/DateTime.h"

#include <cstdio>
#include <regex>
#include <stdexcept>

namespace Progress {

using namespace std::chrono;

std::string DateTime::ToIsoString() const {
    // floor rounds toward the past, so the time of day stays non-negative for dates before 1970.
    const auto day = floor<days>(_time);
    const year_month_day date{sys_days{day}};
    const hh_mm_ss<Ticks> clock{_time - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    std::string iso = text;
    if (const auto fraction = clock.subseconds().count(); fraction != 0) {
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
        std::string digits = text;
        // Drops trailing zeros only: 2500000 ticks were printed as ".2500000" and are appended as
        // ".25".
        iso += digits.substr(0, digits.find_last_not_of('0') + 1);
    }
    return iso;
}

DateTime DateTime::Parse(const std::string& text) {
    static const std::regex iso(
        R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,7}))?(?:Z|[+-]\d{2}:\d{2})?)");
    std::smatch m;
    if (!std::regex_match(text, m, iso)) throw std::invalid_argument("not an ISO 8601 date-time: " + text);
    const auto number = [&](int group) { return std::stoi(m[group].str()); };
    const year_month_day date{year{number(1)}, month{static_cast<unsigned>(number(2))},
                              day{static_cast<unsigned>(number(3))}};
    // date.ok() refuses days such as February 30 but accepts year 0, hence the separate test.
    if (!date.ok() || number(1) < 1 || number(4) > 23 || number(5) > 59 || number(6) > 59)
        throw std::invalid_argument("not a valid date-time: " + text);
    std::string fraction = m[7].str();
    // Pads on the right because these are decimal places: "25" becomes 2500000 ticks, a quarter of
    // a second, and a missing fraction becomes zero.
    fraction.resize(7, '0');
    return DateTime(TimePoint{sys_days{date}} + hours{number(4)} + minutes{number(5)} + seconds{number(6)} +
                    Ticks{std::stoll(fraction)});
}

} // namespace Progress
