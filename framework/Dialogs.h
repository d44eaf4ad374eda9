#pragma once

namespace C {

// The names dialogs are opened by.
struct Dialogs {
    static constexpr const char* LevelCompleted = "LevelComplete";
    static constexpr const char* Pause = "Pause";
    static constexpr const char* StageNumberSelect = "StageNumberSelect";
    static constexpr const char* Shop = "Shop";
    static constexpr const char* Info = "Info";
    static constexpr const char* YesNo = "YesNo";
};

} // namespace C
