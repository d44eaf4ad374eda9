#pragma once

#include "framework/DialogData.h"
#include "progress/StageMode.h"

#include <string>

namespace Screens {

// What the level complete dialog is opened with: the address of the stage just completed, or
// the day of the daily stage just completed. The dialog names it LevelComplete::Data.
struct LevelCompleteData : Framework::DialogData {
    Progress::StageMode Mode = Progress::StageMode::None;
    int Level = 0;
    int StageNumber = 0;
    std::string Daily; // "2027-01-04"; empty for a stage of the 2000

    LevelCompleteData() = default;
    LevelCompleteData(Progress::StageMode mode, int level, int stageNumber)
        : Mode(mode), Level(level), StageNumber(stageNumber) {}
};

} // namespace Screens
