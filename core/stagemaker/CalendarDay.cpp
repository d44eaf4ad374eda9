/*
 * Converts dates to day numbers and text, and back. Parse checks the form first, then the ranges.
 * Weekday builds on Number, and FromNumber undoes Number with the same March-based year and
 * constants, so the two must change together.
 */
#include "core/stagemaker/CalendarDay.h"

#include <cstdio>
#include <ctime>

namespace Stages {

namespace {

bool leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : days[month - 1];
}

bool digits(const std::string& text, size_t from, size_t count, int& value) {
    value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

std::optional<CalendarDay> CalendarDay::Parse(const std::string& text) {
    CalendarDay day;
    // The length test comes first, so the fixed indexes and the digits calls stay inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(text, 0, 4, day.Year) ||
        !digits(text, 5, 2, day.Month) || !digits(text, 8, 2, day.Day))
        return std::nullopt;
    // The month is checked before daysIn uses it as an array index.
    if (day.Year < 1970 || day.Month < 1 || day.Month > 12 || day.Day < 1 ||
        day.Day > daysIn(day.Year, day.Month))
        return std::nullopt;
    return day;
}

// The civil-calendar arithmetic of days since 1970-01-01, in eras of 400 years (which repeat).
int CalendarDay::Number() const {
    // Years run from March, which puts the leap day last. 1970-01-01 becomes year 369 of era 4,
    // day 306, which sums to 719468 and so gives 0.
    const int year = Month <= 2 ? Year - 1 : Year;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (Month > 2 ? Month - 3 : Month + 9) + 2) / 5 + Day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDay CalendarDay::FromNumber(int number) {
    const int z = number + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    // Removes the leap days before dividing. The last term keeps the era's final day, 146096, in
    // year 399: 145999 / 365 instead of 146000 / 365.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shifted = (5 * dayOfYear + 2) / 153;
    CalendarDay day;
    day.Day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    day.Month = shifted < 10 ? shifted + 3 : shifted - 9;
    day.Year = yearOfEra + era * 400 + (day.Month <= 2 ? 1 : 0);
    return day;
}

CalendarDay CalendarDay::Local() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// A remainder can be negative, hence the added 7: day -1 gives 9 % 7 = 2, a Wednesday.
int CalendarDay::Weekday() const {
    // 1970-01-01 was a Thursday.
    return ((Number() % 7) + 7 + 3) % 7;
}

std::string CalendarDay::Text() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", Year, Month, Day);
    return text;
}

} // namespace Stages
