/*
 * Maps each setting to its key, its default and, where one applies, its permitted range. Getters
 * read through GuardedPrefs and setters write through CryptPrefs without checking the value, so
 * range limits take effect on reading. Hints are the exception in shape: they change only through
 * AddHint and UseHint, which read the count, adjust it and store it with saveHint.
 */
#include "progress/PreferenceHelper.h"

#include "progress/CryptPrefs.h"
#include "progress/GameConfig.h"
#include "progress/GuardedPrefs.h"

#include <algorithm>
#include <climits>

namespace Progress {

using C::PlayerPref;

bool PreferenceHelper::EnableSound() {
    return GuardedPrefs::GetBool(PlayerPref::KeyEnableSound, true);
}
void PreferenceHelper::SetEnableSound(bool value) {
    CryptPrefs::SetBool(PlayerPref::KeyEnableSound, value);
}

// The default 0 is Beginner. The range passed starts there too, so None (-1) lies outside it.
StageMode PreferenceHelper::LastPlayMode() {
    return static_cast<StageMode>(GuardedPrefs::GetInt(PlayerPref::KeyLastPlayMode, 0,
                                                       static_cast<int>(StageMode::Beginner),
                                                       static_cast<int>(StageMode::Master)));
}
void PreferenceHelper::SetLastPlayMode(StageMode value) {
    CryptPrefs::SetInt(PlayerPref::KeyLastPlayMode, static_cast<int>(value));
}

// Levels and stage numbers count from 1, hence 1 as both default and lower bound.
int PreferenceHelper::LastLevel() {
    return GuardedPrefs::GetInt(PlayerPref::KeyLastLevel, 1, 1, C::GameConfig::LevelCount);
}
void PreferenceHelper::SetLastLevel(int value) {
    CryptPrefs::SetInt(PlayerPref::KeyLastLevel, value);
}

int PreferenceHelper::LastStageNumber() {
    return GuardedPrefs::GetInt(PlayerPref::KeyLastStageNumber, 1, 1, C::GameConfig::MaxStage);
}
void PreferenceHelper::SetLastStageNumber(int value) {
    CryptPrefs::SetInt(PlayerPref::KeyLastStageNumber, value);
}

// Adds the four stored summaries instead of recounting levels, so it relies on
// SetStageCompleteCount having kept them current.
int PreferenceHelper::StageCompleteCountOfAll() {
    return Beginner.StageCompleteCountSummary() + Expert.StageCompleteCountSummary() +
           Master.StageCompleteCountSummary() + Professional.StageCompleteCountSummary();
}

// A player with no stored count starts with InitialHint. Only a lower bound is given, so the count
// can grow up to the int limit.
int PreferenceHelper::HintCount() {
    return GuardedPrefs::GetInt(PlayerPref::HintCount, C::GameConfig::InitialHint, 0);
}

int PreferenceHelper::AddHint(int amount) {
    // Saturates rather than wrapping around on a count that is already huge.
    const int count = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(HintCount()) + amount, INT_MIN, INT_MAX));
    // With 2147483647 stored and 1 added, the 64-bit sum 2147483648 is clamped back to 2147483647
    // before it is saved.
    saveHint(count);
    return count;
}

// The count is read once and that same value is checked and decremented, so a stored 1 becomes 0
// and the next call returns false.
bool PreferenceHelper::UseHint() {
    const int count = HintCount();
    if (count <= 0) return false;
    saveHint(count - 1);
    return true;
}

void PreferenceHelper::saveHint(int value) {
    CryptPrefs::SetInt(PlayerPref::HintCount, value);
}

// No range is passed, so a caller using the result as an index has to check it against its own
// list.
int PreferenceHelper::CurrentTheme() {
    return GuardedPrefs::GetInt(PlayerPref::CurrentTheme, 0);
}
void PreferenceHelper::SetCurrentTheme(int idx) {
    CryptPrefs::SetInt(PlayerPref::CurrentTheme, idx);
}

// The result is part of the stored data format: "KeyStageCompleteCountExpert" with level 4 gives
// "KeyStageCompleteCountExpert-4".
std::string PreferenceHelper::GetLevelSuffixKey(const std::string& key, int level) {
    return key + "-" + std::to_string(level);
}

// Defaults to false, so a mode stays closed until its flag has been written.
bool PreferenceHelper::ReleasedExpert() {
    return GuardedPrefs::GetBool(PlayerPref::KeyReleasedExpert, false);
}
void PreferenceHelper::SetReleasedExpert(bool value) {
    CryptPrefs::SetBool(PlayerPref::KeyReleasedExpert, value);
}

bool PreferenceHelper::ReleasedProfessional() {
    return GuardedPrefs::GetBool(PlayerPref::KeyReleasedProfessional, false);
}
void PreferenceHelper::SetReleasedProfessional(bool value) {
    CryptPrefs::SetBool(PlayerPref::KeyReleasedProfessional, value);
}

bool PreferenceHelper::ReleasedMaster() {
    return GuardedPrefs::GetBool(PlayerPref::KeyReleasedMaster, false);
}
void PreferenceHelper::SetReleasedMaster(bool value) {
    CryptPrefs::SetBool(PlayerPref::KeyReleasedMaster, value);
}

} // namespace Progress
