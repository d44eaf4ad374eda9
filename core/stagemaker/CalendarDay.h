#pragma once

#include <optional>
#include <string>

namespace Stages {

// A date of the civil calendar, without a time of day or a zone.
struct CalendarDay {
    int Year = 1970;
    int Month = 1; // 1..12
    int Day = 1;   // 1..31

    // "2027-01-04"; nothing for any other text or a date the calendar does not have.
    static std::optional<CalendarDay> Parse(const std::string& text);
    // Day 0 is 1970-01-01.
    static CalendarDay FromNumber(int number);
    // The date on this device's clock, in its time zone.
    static CalendarDay Local();

    int Number() const;
    // 0 for Monday .. 6 for Sunday.
    int Weekday() const;
    std::string Text() const;

    bool operator==(const CalendarDay&) const = default;
};

} // namespace Stages
