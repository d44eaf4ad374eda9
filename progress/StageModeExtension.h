#pragma once

#include "progress/ModeProgress.h"
#include "progress/StageMode.h"

#include <string>
#include <vector>

namespace Progress {

// The progress rules of the four modes: names, which mode opens which, and the update that
// records a finished stage. Every operation but GetPageIndex and GetNecessaryUnlockMode refuses
// a mode outside Beginner..Master with std::logic_error("Mode not found.") before touching
// the store.
class StageModeExtension {
public:
    static std::string GetName(StageMode stageMode);
    static std::string GetLowerName(StageMode stageMode);
    static int GetPageIndex(StageMode stageMode);
    // The mode whose progress opens this one; std::out_of_range for Beginner and None.
    static StageMode GetNecessaryUnlockMode(StageMode stageMode);

    static std::vector<bool> GetCompleteState(StageMode stageMode, int level);
    static int GetUnlockedMaxStage(StageMode stageMode, int level);
    static int GetCompleteCount(StageMode stageMode, int level);
    static int GetCompleteCountSummary(StageMode stageMode);
    // Whether the mode can be played: Beginner always, the others once released.
    static bool IsReleased(StageMode stageMode);
    // Whether the level select lets the player pick this stage: its mode is released and the
    // stage is unlocked or complete. An address outside the game is not playable.
    static bool IsPlayable(StageMode stageMode, int level, int stageNumber);

    // Marks the stage complete (one hint the first time), unlocks three stages ahead, recounts,
    // releases the next mode at 250 completions, and flushes the store so the completion
    // survives a crash. A stage number outside the completion array writes nothing and throws
    // std::invalid_argument.
    static void UpdateCompleteStates(StageMode stageMode, int level, int stageNumber);

private:
    static const ModeProgress& progressOf(StageMode stageMode);
    static void releaseNextMode(StageMode stageMode);
};

} // namespace Progress
