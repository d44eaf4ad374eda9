#pragma once

#include "engine/Color.h"
#include "progress/StageMode.h"

#include <array>
#include <string>

namespace Core {

// The twenty stage colours, one per (mode, level), and the colour conversions the game needs.
class ColorUtil {
public:
    static constexpr Engine::Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

    // Index mode × 5 + (level − 1).
    static const std::array<Engine::Color, 20> PanelColors;

    // Black for a mode outside Beginner..Master or a level outside 1..5.
    static Engine::Color GetStageColor(Progress::StageMode stageMode, int level);
    static Engine::Color GetModeColor(Progress::StageMode stageMode) { return GetStageColor(stageMode, 1); }
    static Engine::Color GetRandomColor();
    // The translucent variant hint marks use.
    static constexpr Engine::Color hint(Engine::Color origColor) { return origColor.withAlpha(0.4f); }

    // Engine::Color::fromHex, under the palette's name for it.
    static Engine::Color HexToColor(const std::string& hex) { return Engine::Color::fromHex(hex); }
};

} // namespace Core
