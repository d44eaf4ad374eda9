/*
 * Declares a list that reports a click on a panel as a mode and a level.
 */
#pragma once

#include "engine/Event.h"
#include "framework/XList.h"
#include "progress/StageMode.h"
#include "screens/levelselect/LevelPanel.h"

namespace Screens {

// The level panels of one mode's page.
class LevelPanelList : public Framework::XList<LevelPanel> {
public:
    // Carries the mode last given to Display and the clicked level, counted from 1.
    Engine::Event<Progress::StageMode, int> OnSelectLevel;

    void Init(int amount);
    void Display(Progress::StageMode stageMode);

private:
    void itemClicked(LevelPanel* levelPanel);

    Progress::StageMode _stageMode = Progress::StageMode::Beginner;
};

} // namespace Screens
