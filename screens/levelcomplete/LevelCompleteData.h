#pragma once

#include "framework/DialogData.h"
#include "progress/StageMode.h"

namespace Screens {

// What the level complete dialog is opened with: the address of the stage just completed. The
// dialog names it LevelComplete::Data.
struct LevelCompleteData : Framework::DialogData {
    Progress::StageMode Mode = Progress::StageMode::None;
    int Level = 0;
    int StageNumber = 0;

    LevelCompleteData() = default;
    LevelCompleteData(Progress::StageMode mode, int level, int stageNumber)
        : Mode(mode), Level(level), StageNumber(stageNumber) {}
};

} // namespace Screens
