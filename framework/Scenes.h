#pragma once

namespace C {

// The names of the app's screens, as registered with the engine.
struct Scenes {
    static constexpr const char* Gameplay = "Game";
    static constexpr const char* LevelSelect = "LevelSelect";
    static constexpr const char* Home = "Home";
};

} // namespace C
