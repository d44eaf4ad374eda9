/*
 * Looks colours up in one fixed table, by mode and level or by a random index.
 */
#include "core/ColorUtil.h"

#include "framework/XRandom.h"
#include "progress/GameConfig.h"

namespace Core {

const std::array<Engine::Color, 20> ColorUtil::PanelColors = {
    rgb(38, 175, 85), rgb(38, 175, 119), rgb(38, 173, 175), rgb(38, 141, 175), rgb(38, 112, 175),
    rgb(38, 80, 175), rgb(83, 38, 175),  rgb(138, 38, 175), rgb(175, 38, 144), rgb(175, 38, 90),
    rgb(175, 38, 38), rgb(175, 80, 38),  rgb(175, 106, 38), rgb(175, 160, 38), rgb(85, 75, 5),
    rgb(255, 126, 0), rgb(223, 27, 110), rgb(29, 228, 99),  rgb(25, 158, 202), rgb(0, 0, 0),
};

// The range check comes first because the array access has none. Mode 1, level 3 gives 1 × 5 + 2 =
// 7, rgb(138, 38, 175). The last entry is black too, so black alone does not reveal a bad pair.
Engine::Color ColorUtil::GetStageColor(Progress::StageMode stageMode, int level) {
    const int mode = static_cast<int>(stageMode);
    if (mode < 0 || mode > static_cast<int>(Progress::StageMode::Master) || level < 1 ||
        level > C::GameConfig::LevelCount)
        return Engine::Color::black();
    return PanelColors[mode * C::GameConfig::LevelCount + (level - 1)];
}

Engine::Color ColorUtil::GetRandomColor() {
    return PanelColors[Framework::XRandom::Range(0, static_cast<int>(PanelColors.size()))];
}

} // namespace Core
