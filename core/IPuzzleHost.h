#pragma once

#include "progress/StageMode.h"

#include <memory>
#include <string>

namespace Framework {
struct DialogData;
}

namespace Core {

// What the puzzle asks of the screen that hosts it: the sounds of play, and the record the
// level complete dialog opens with. Both belong to the screens, above the puzzle, so the game
// screen supplies them; without a host the puzzle is silent.
class IPuzzleHost {
public:
    enum class Sound { OpenStage, Hint, LineComplete };

    virtual ~IPuzzleHost() = default;
    virtual void PlaySE(Sound sound) = 0;
    // The draw-line sound for a line covering panelCount cells.
    virtual void PlaySEDrawLine(int panelCount) = 0;
    virtual std::shared_ptr<Framework::DialogData> LevelCompleteData(Progress::StageMode mode, int level,
                                                                     int stageNumber) = 0;
    // The same for the daily stage of a day ("2027-01-04").
    virtual std::shared_ptr<Framework::DialogData> DailyCompleteData(const std::string& day) = 0;
};

} // namespace Core
