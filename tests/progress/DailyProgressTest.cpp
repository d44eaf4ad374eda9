/*
 * Checks the streak of daily completions: how Complete moves the last day and the current and best
 * streaks, and how a read judges them against the day it is given. Days are plain integers passed
 * in by the caller, so the tests need no clock. The state lives in encrypted preference entries,
 * which one test plants directly to imitate damage.
 */
#include "progress/DailyProgress.h"
#include "progress/CryptPrefs.h"
#include "progress/PreferenceHelper.h"
#include "tests/progress/StoreFixture.h"

#include <algorithm>
#include <climits>

using Progress::DailyProgress;

namespace {
using DailyProgressTest = StoreFixture;

TEST_F(DailyProgressTest, DaysInARowMakeAStreakAndAMissedDayEndsIt) {
    EXPECT_EQ(DailyProgress::LastCompleted(), DailyProgress::NoDay);
    EXPECT_EQ(DailyProgress::CurrentStreak(20000), 0);
    EXPECT_EQ(DailyProgress::BestStreak(), 0);
    EXPECT_TRUE(store().strings().empty()) << "reading must not write";

    struct Step {
        int day;
        int streak; // current, on that day after completing it
        int best;
    };
    const Step steps[] = {
        {20000, 1, 1}, {20000, 1, 1},                // the same day twice counts once
        {20001, 2, 2}, {20002, 3, 3}, {20004, 1, 3}, // a day skipped
        {20005, 2, 3}, {20003, 2, 3},                // an earlier day (a clock set back) changes nothing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.day);
        DailyProgress::Complete(step.day);
        // After the step back to 20003 the last completed day is still 20005, so the later of the
        // two is asked about.
        EXPECT_TRUE(DailyProgress::CompletedOn(std::max(step.day, DailyProgress::LastCompleted())));
        EXPECT_EQ(DailyProgress::CurrentStreak(DailyProgress::LastCompleted()), step.streak);
        EXPECT_EQ(DailyProgress::BestStreak(), step.best);
    }
    // Day 20005 ended with a streak of 2. On 20006 it can still be extended, so it counts; by
    // 20007 a whole day has passed without a completion.
    EXPECT_EQ(DailyProgress::CurrentStreak(20006), 2) << "still whole the day after";
    EXPECT_EQ(DailyProgress::CurrentStreak(20007), 0) << "gone once a day is missed";
}

TEST_F(DailyProgressTest, LeavesTheStageProgressAlone) {
    DailyProgress::Complete(20000);
    // These are the values expected with no stage finished, so a daily completion must not feed
    // any of them.
    EXPECT_EQ(Progress::PreferenceHelper::StageCompleteCountOfAll(), 0);
    EXPECT_EQ(Progress::PreferenceHelper::LastStageNumber(), 1);
    EXPECT_EQ(Progress::PreferenceHelper::Beginner.GetUnlockedMaxStage(1), 3);
    EXPECT_FALSE(Progress::PreferenceHelper::ReleasedExpert());
}

TEST_F(DailyProgressTest, ADamagedStreakIsHeldToItsRange) {
    Progress::CryptPrefs::SetInt("KeyDailyLastCompleted", 20000);
    // Day 20001 follows the planted 20000, so Complete tries to extend the streak, and adding 1 to
    // INT_MAX would overflow. The result is held at 1,000,000 and the damage is reported in
    // errors.
    Progress::CryptPrefs::SetInt("KeyDailyStreak", INT_MAX);
    DailyProgress::Complete(20001); // no overflow past the largest streak
    EXPECT_EQ(DailyProgress::CurrentStreak(20001), 1'000'000);
    EXPECT_FALSE(errors.empty());
}

} // namespace
