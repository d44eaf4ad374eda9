#include "progress/DailyProgress.h"

#include "progress/CryptPrefs.h"
#include "progress/GuardedPrefs.h"
#include "progress/PlayerPref.h"

#include <algorithm>
#include <climits>

namespace Progress {

using C::PlayerPref;

namespace {
// Longer than any run of days a device will see; keeps the arithmetic on a damaged store safe.
constexpr int LongestStreak = 1'000'000;
} // namespace

int DailyProgress::LastCompleted() {
    return GuardedPrefs::GetInt(PlayerPref::KeyDailyLastCompleted, NoDay, NoDay, INT_MAX - 1);
}

int DailyProgress::storedStreak() {
    return GuardedPrefs::GetInt(PlayerPref::KeyDailyStreak, 0, 0, LongestStreak);
}

int DailyProgress::BestStreak() {
    return GuardedPrefs::GetInt(PlayerPref::KeyDailyBestStreak, 0, 0, LongestStreak);
}

bool DailyProgress::CompletedOn(int day) {
    return LastCompleted() == day;
}

int DailyProgress::CurrentStreak(int today) {
    const int last = LastCompleted();
    return last != NoDay && (last == today || last == today - 1) ? storedStreak() : 0;
}

void DailyProgress::Complete(int day) {
    const int last = LastCompleted();
    if (last != NoDay && day <= last) return; // done already, or a clock set back
    const int streak = last != NoDay && last == day - 1 ? storedStreak() + 1 : 1;
    CryptPrefs::SetInt(PlayerPref::KeyDailyLastCompleted, day);
    CryptPrefs::SetInt(PlayerPref::KeyDailyStreak, streak);
    CryptPrefs::SetInt(PlayerPref::KeyDailyBestStreak, std::max(streak, BestStreak()));
}

} // namespace Progress
