/*
 * Checks the calendar arithmetic first, then the stages made from a date, which lean on it: the
 * playability test counts on from a Monday's day number and turns each number back into a date.
 * The stages come from the real maker, so the tests ask for properties and repeatability and hold
 * no stored stage.
 */
#include "core/stagemaker/DailyStage.h"
#include "core/stagemaker/LineCheck.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Stages;

namespace {

TEST(CalendarDay, ReadsOnlyRealDatesAndCountsDays) {
    EXPECT_EQ(CalendarDay::Parse("2027-01-04"), (CalendarDay{2027, 1, 4}));
    EXPECT_EQ(CalendarDay::Parse("2024-02-29"), (CalendarDay{2024, 2, 29}));
    for (const char* bad : {"2023-02-29", "2027-13-01", "2027-00-10", "2027-1-4", "2027-01-04x", "",
                            "abcd-ef-gh", "1969-12-31", "2100-02-29"})
        EXPECT_FALSE(CalendarDay::Parse(bad)) << bad;

    EXPECT_EQ((CalendarDay{1970, 1, 1}.Number()), 0);
    // Day 0 is 1970-01-01, so this is 10957 + 31 + 29 = 11017, which is right only if 2000 is a
    // leap year.
    EXPECT_EQ((CalendarDay{2000, 3, 1}.Number()), 11017);
    EXPECT_EQ((CalendarDay{1970, 1, 1}.Weekday()), 3);  // a Thursday
    EXPECT_EQ((CalendarDay{2027, 1, 4}.Weekday()), 0);  // a Monday
    EXPECT_EQ((CalendarDay{2027, 1, 10}.Weekday()), 6); // a Sunday
    // The step of 37 shares no factor with 7, so the round trip meets every weekday while it
    // crosses about 164 years.
    for (int n = 0; n < 60000; n += 37)
        EXPECT_EQ(CalendarDay::FromNumber(n).Number(), n);
    EXPECT_EQ((CalendarDay{2024, 12, 31}.Number() + 1), (CalendarDay{2025, 1, 1}.Number()));
    EXPECT_EQ((CalendarDay{2027, 1, 4}.Text()), "2027-01-04");
}

TEST(DailyStage, OneStageADateTheSameEveryTime) {
    const CalendarDay day{2027, 1, 6};
    const Candidate first = DailyStage::Make(day), again = DailyStage::Make(day);
    EXPECT_EQ(first.Made.Rows(), again.Made.Rows());
    EXPECT_NE(first.Key, DailyStage::Make({2027, 1, 7}).Key);
    EXPECT_NE(first.Key, DailyStage::Make({2027, 1, 13}).Key); // the same weekday a week on
}

TEST(DailyStage, IsAPlayableStageWhoseDifficultyFollowsTheWeek) {
    std::vector<double> byWeekday(7, 0);
    const int monday = CalendarDay{2027, 1, 4}.Number();
    constexpr int Weeks = 6;
    for (int week = 0; week < Weeks; ++week)
        for (int weekday = 0; weekday < 7; ++weekday) {
            const Candidate daily = DailyStage::Make(CalendarDay::FromNumber(monday + 7 * week + weekday));
            const auto& path = daily.Made.Path();
            ASSERT_EQ(static_cast<int>(path.size()), daily.Made.Outline().CellCount());
            // Around with two single-cell masks is non-zero only when the cells touch, so a jump
            // in the line fails here.
            for (size_t k = 1; k < path.size(); ++k)
                ASSERT_NE(Shape::Around(Mask{1} << path[k - 1], Mask{1} << path[k]), 0u) << "a covering line";
            byWeekday[weekday] += daily.Score.Difficulty / Weeks;
        }
    // The strict rise from Monday to Sunday is asked of the six-week averages, not of each week by
    // itself.
    for (int weekday = 1; weekday < 7; ++weekday)
        EXPECT_GT(byWeekday[weekday], byWeekday[weekday - 1]) << "weekday " << weekday;
}

} // namespace
