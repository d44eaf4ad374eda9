/*
 * Declares the list that shows one level's progress; call Init before Display.
 */
#pragma once

#include "engine/Event.h"
#include "framework/XList.h"
#include "progress/StageMode.h"
#include "screens/stagenumber/StageNumber.h"

#include <vector>

namespace Screens {

// The grid of a level's 100 stage numbers.
class StageNumberList : public Framework::XList<StageNumber> {
public:
    // Carries the mode, the level and the stage number, which counts from 1.
    Engine::Event<Progress::StageMode, int, int> OnStageNumberClicked;

    void Init();
    void Display(Progress::StageMode mode, int level);

private:
    static std::vector<bool> getStageCompleteState(Progress::StageMode mode, int level);
    static int getUnlockMaxStage(Progress::StageMode mode, int level);
    void selectStageNumber(StageNumber* stageNumber);

    // Set by Display and sent along with each tap, together with the level.
    Progress::StageMode _mode = Progress::StageMode::Beginner;
    int _level = 1;
};

} // namespace Screens
