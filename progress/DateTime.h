#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Progress {

// A calendar date and time of day without offset, to a tenth of a microsecond, written as
// ISO 8601 text ("0001-01-01T00:00:00", "2024-03-05T14:07:09.25").
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    // The earliest date-time: year 1, January 1, 00:00:00.
    constexpr DateTime() = default;
    constexpr explicit DateTime(TimePoint time) : _time(time) {}

    static constexpr DateTime MinValue() { return DateTime(); }
    constexpr TimePoint Time() const { return _time; }

    std::string ToIsoString() const;
    // Accepts a fraction of up to seven digits and ignores a trailing "Z" or UTC offset;
    // std::invalid_argument for anything else.
    static DateTime Parse(const std::string& text);

    constexpr bool operator==(const DateTime&) const = default;

private:
    TimePoint _time{std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}};
};

} // namespace Progress
