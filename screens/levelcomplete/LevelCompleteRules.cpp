/*
 * Works out the dialog's decisions from the stage address, game limits and stored preferences.
 * AfterStage and AdvanceStoredAddress split on the same last stage test, so change them together.
 */
#include "screens/levelcomplete/LevelCompleteRules.h"

#include "progress/GameConfig.h"
#include "progress/PreferenceHelper.h"
#include "screens/DefaultConfig.h"

namespace Screens {

using Progress::PreferenceHelper;
using Progress::StageMode;

namespace {
constexpr int lastStage = C::GameConfig::MaxStage;

bool isLastLevel(int level) {
    return level >= C::GameConfig::LevelCount;
}
} // namespace

LevelCompleteRules::Next LevelCompleteRules::AfterStage(StageMode mode, int level, int stageNumber) {
    if (stageNumber < lastStage) return Next::NextStage;
    return isLastLevel(level) && mode == StageMode::Master ? Next::Home : Next::LevelSelect;
}

bool LevelCompleteRules::NeedShowAds(StageMode mode, int level, int startGameCount) {
    // Zero has to be ruled out first, because 0 % every is 0 and would count as a hit.
    if (startGameCount < 1) return false;
    int every = 3;
    if (mode == StageMode::Beginner) {
        if (level == 1)
            every = 5;
        else if (level == 2 || level == 3)
            every = 4;
    }
    // With 8 starts, Beginner level 2 gives 8 % 4 = 0 and allows an ad; level 4 gives 8 % 3 = 2
    // and does not.
    return startGameCount % every == 0;
}

bool LevelCompleteRules::CanShowRating(bool needShowRating, int stageNumber) {
    return needShowRating && stageNumber == C::DefaultConfig::StageNumberShowRating;
}

void LevelCompleteRules::AdvanceStoredAddress(StageMode mode, int level, int stageNumber) {
    if (stageNumber < lastStage) {
        PreferenceHelper::SetLastStageNumber(PreferenceHelper::LastStageNumber() + 1);
    } else if (isLastLevel(level) && mode != StageMode::Master) {
        // Adding one relies on the modes being numbered in playing order.
        PreferenceHelper::SetLastPlayMode(
            static_cast<StageMode>(static_cast<int>(PreferenceHelper::LastPlayMode()) + 1));
    }
}

} // namespace Screens
