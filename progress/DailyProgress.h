#pragma once

namespace Progress {

// The record of the daily stage, apart from the stage progress: completing a day's stage
// unlocks nothing and releases no mode. Days are counted from 1970-01-01.
class DailyProgress {
public:
    static constexpr int NoDay = -1;

    // Completing the stage of `day` again changes nothing; completing it the day after the last
    // completed one lengthens the streak, any later day starts a new one.
    static void Complete(int day);
    static bool CompletedOn(int day);
    // The days in a row up to `today`: still whole today when the last completion was yesterday,
    // 0 once a day has been missed.
    static int CurrentStreak(int today);
    static int BestStreak();
    static int LastCompleted();

private:
    static int storedStreak();
};

} // namespace Progress
