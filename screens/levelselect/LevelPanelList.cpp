/*
 * Creates the level panels of a mode, fills them and forwards their clicks together with the mode.
 * Init comes before Display, which fills just the panels that exist and adds a click listener to
 * each, so one Display per list is expected.
 */
#include "screens/levelselect/LevelPanelList.h"

#include "core/ColorUtil.h"
#include "progress/StageModeExtension.h"

namespace Screens {

using Progress::StageModeExtension;

void LevelPanelList::Init(int amount) {
    for (int i = 0; i < amount; ++i)
        addItem()->Init();
}

void LevelPanelList::Display(Progress::StageMode stageMode) {
    _stageMode = stageMode;
    for (int i = 0; i < Count(); ++i) {
        LevelPanel* panel = getItem(i);
        // Items count from 0, levels from 1.
        const int level = i + 1;
        const int currentStar = StageModeExtension::GetCompleteCount(stageMode, level);
        panel->Display(level, currentStar, 100, Core::ColorUtil::GetStageColor(stageMode, level));
        panel->OnClicked.add([this](LevelPanel* clicked) { itemClicked(clicked); });
    }
}

void LevelPanelList::itemClicked(LevelPanel* levelPanel) {
    OnSelectLevel(_stageMode, levelPanel->Level());
}

} // namespace Screens
