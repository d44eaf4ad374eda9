#pragma once

#include "progress/StageMode.h"

namespace Screens {

// The decisions the level complete dialog takes from the completed stage's address; kept apart
// from the dialog so they can be checked without a running screen.
class LevelCompleteRules {
public:
    // Where continuing leads after the given stage.
    enum class Next { NextStage, LevelSelect, Home };

    static Next AfterStage(Progress::StageMode mode, int level, int stageNumber);
    // Whether continuing may show an interstitial, given the number of stage starts so far.
    static bool NeedShowAds(Progress::StageMode mode, int level, int startGameCount);
    // The rating question comes after the stage numbered 10 while the profile still wants it.
    static bool CanShowRating(bool needShowRating, int stageNumber);
    // Moves the stored stage address past the completed stage: the next number, or the next
    // mode after the last stage of a level 5; nothing after the very last stage of the game.
    static void AdvanceStoredAddress(Progress::StageMode mode, int level, int stageNumber);
};

} // namespace Screens
