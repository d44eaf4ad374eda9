#pragma once

#include <array>

namespace C {

// Names of every sound of the game.
struct Audio {
    struct Sound {
        static constexpr const char* ButtonClick = "click";
        static constexpr const char* OpenStage = "open_stage";
        static constexpr const char* Hint = "hint";
        static constexpr const char* LevelComplete = "line_complete";
        static constexpr const char* WoW = "win_01";
        static constexpr const char* Excellent = "win_02";
        static constexpr const char* Great = "win_03";
        static constexpr const char* Good = "win_04";
        static constexpr const char* Complete = "win_05";
        // One per cell the line covers, climbing, and round again after the twelfth.
        static constexpr std::array<const char*, 12> DrawLines = {
            "draw_panel_01", "draw_panel_02", "draw_panel_03", "draw_panel_04",
            "draw_panel_05", "draw_panel_06", "draw_panel_07", "draw_panel_08",
            "draw_panel_09", "draw_panel_10", "draw_panel_11", "draw_panel_12"};
        // One of these is picked at random when a level is complete.
        static constexpr std::array<const char*, 4> SEWins = {WoW, Excellent, Great, Good};
    };
    struct Music {
        static constexpr const char* Bg1 = "music";
    };
};

} // namespace C
