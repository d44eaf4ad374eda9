#pragma once

#include <string>
#include <vector>

namespace Progress {

// The progress values of one difficulty mode, bound to that mode's family of keys: per level
// the highest playable stage, the completion flags and the completed count; per mode the
// summary count. Reads and writes go to the store at once.
class ModeProgress {
public:
    constexpr ModeProgress(const char* unlockedMaxStageKey, const char* completeStateKey,
                           const char* completeCountKey, const char* completeCountSummaryKey)
        : _unlockedMaxStageKey(unlockedMaxStageKey), _completeStateKey(completeStateKey),
          _completeCountKey(completeCountKey), _completeCountSummaryKey(completeCountSummaryKey) {}

    int GetUnlockedMaxStage(int level) const;
    void SetUnlockedMaxStage(int level, int value) const;
    // 100 false entries when nothing is stored.
    std::vector<bool> GetStageCompleteState(int level) const;
    void SetStageCompleteState(int level, const std::vector<bool>& value) const;
    int GetStageCompleteCount(int level) const;
    // Also rewrites the summary as the sum of the five stored level counts.
    void SetStageCompleteCount(int level, int value) const;
    int StageCompleteCountSummary() const;
    void SetStageCompleteCountSummary(int value) const;

private:
    const char* _unlockedMaxStageKey;
    const char* _completeStateKey;
    const char* _completeCountKey;
    const char* _completeCountSummaryKey;
};

} // namespace Progress
