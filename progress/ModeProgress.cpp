/*
 * Reads and writes one mode's progress through the key names the object was built with. Reads go
 * through GuardedPrefs with a default and, for numbers, a permitted range; writes go through
 * CryptPrefs with the value as given. No value is cached here, so a getter called after a setter
 * reads the store again.
 */
#include "progress/ModeProgress.h"

#include "progress/CryptPrefs.h"
#include "progress/GameConfig.h"
#include "progress/GuardedPrefs.h"
#include "progress/PreferenceHelper.h"

namespace Progress {

namespace {
// Level 2 of a key "K" is stored under "K-2"; the summary key is used without a suffix.
std::string levelKey(const char* key, int level) {
    return PreferenceHelper::GetLevelSuffixKey(key, level);
}
} // namespace

int ModeProgress::GetUnlockedMaxStage(int level) const {
    return GuardedPrefs::GetInt(levelKey(_unlockedMaxStageKey, level), C::GameConfig::InitialUnlockedMaxStage,
                                C::GameConfig::InitialUnlockedMaxStage, C::GameConfig::MaxStage);
}

void ModeProgress::SetUnlockedMaxStage(int level, int value) const {
    CryptPrefs::SetInt(levelKey(_unlockedMaxStageKey, level), value);
}

std::vector<bool> ModeProgress::GetStageCompleteState(int level) const {
    return GuardedPrefs::GetBoolArray(levelKey(_completeStateKey, level), C::GameConfig::MaxStage, false);
}

void ModeProgress::SetStageCompleteState(int level, const std::vector<bool>& value) const {
    CryptPrefs::SetBoolArray(levelKey(_completeStateKey, level), value);
}

int ModeProgress::GetStageCompleteCount(int level) const {
    return GuardedPrefs::GetInt(levelKey(_completeCountKey, level), 0, 0, C::GameConfig::MaxStage);
}

// The level's count has to be written first, because the loop below reads it back from the store
// as part of the sum.
void ModeProgress::SetStageCompleteCount(int level, int value) const {
    CryptPrefs::SetInt(levelKey(_completeCountKey, level), value);
    int summary = 0;
    // Levels are numbered from 1, so the bound is inclusive.
    for (int each = 1; each <= C::GameConfig::LevelCount; ++each)
        summary += GetStageCompleteCount(each);
    SetStageCompleteCountSummary(summary);
}

// The upper bound is every stage of every level completed.
int ModeProgress::StageCompleteCountSummary() const {
    return GuardedPrefs::GetInt(_completeCountSummaryKey, 0, 0,
                                C::GameConfig::LevelCount * C::GameConfig::MaxStage);
}

void ModeProgress::SetStageCompleteCountSummary(int value) const {
    CryptPrefs::SetInt(_completeCountSummaryKey, value);
}

} // namespace Progress
