#pragma once

#include "core/IPuzzleHost.h"

namespace Screens {

// The game screen's answer to the puzzle: its sounds through the sound manager, and the level
// complete dialog's record.
class GamePuzzleHost : public Core::IPuzzleHost {
public:
    void PlaySE(Sound sound) override;
    void PlaySEDrawLine(int panelCount) override;
    std::shared_ptr<Framework::DialogData> LevelCompleteData(Progress::StageMode mode, int level,
                                                             int stageNumber) override;
    std::shared_ptr<Framework::DialogData> DailyCompleteData(const std::string& day) override;
};

} // namespace Screens
