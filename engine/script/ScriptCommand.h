#pragma once

#include "engine/Vec2.h"

#include <string>

namespace Engine {

// One line of a script that drives the program as a person would. Points are window pixels
// from the top-left corner, as in a screenshot, or a target found in the state report when the
// command runs: a shown button by its layout name, or "cell:N", the grid cell numbered N in
// the stage's solution.
struct ScriptCommand {
    // The longest run one line may ask for: its frame count fits an int at any frame rate
    // the program uses, and a day is more than any script needs.
    static constexpr int MaxFrames = 10'000'000;
    static constexpr double MaxSeconds = 24 * 60 * 60;

    enum class Kind {
        Tap,
        Down,
        Move,
        Up,
        Key,
        Wait,
        Frames,
        Screenshot,
        State,
        Background,
        Foreground,
        Close,
        Quit
    };
    Kind kind = Kind::Quit;
    Vec2 point;
    double seconds = 0;
    int frames = 0;
    std::string path;   // also the key name of a key command
    int line = 0;       // 1-based line in the script file
    std::string text;   // the line as written
    std::string target; // when set, the point is the centre of this target
};

} // namespace Engine
