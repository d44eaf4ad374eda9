#pragma once

#include "engine/Vec2.h"

namespace C {

// Constants that shape stages and progress; fixed for the life of the app.
struct GameConfig {
    // Highest playable stage of a level before any completion.
    static constexpr int InitialUnlockedMaxStage = 3;
    // Stages unlocked ahead of a completed stage.
    static constexpr int AddingStageUnlock = 3;
    static constexpr int LevelCount = 5;
    // Stages per level, and so the last stage number of a level.
    static constexpr int MaxStage = 100;
    // Completed stages of a mode that release the next mode.
    static constexpr int ModeReleaseCompleteCount = 250;
    // Width and height, in cells, of the area the camera always frames.
    static constexpr Engine::Vec2 MaxPanel{6, 8};
    static constexpr int InitialHint = 10;
    // Hints earned by the first completion of a stage.
    static constexpr int AddingHintPerStageNumber = 1;
};

} // namespace C
