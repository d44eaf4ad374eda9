#pragma once

#include "tests/soak/StageSolution.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Soak {

// What the soak has learnt of the program's screens from the state reports it wrote: where each
// button is on each screen, and where the grid lies, so later scripts can tap and draw.
class ScreenKnowledge {
public:
    // A screen is the scene, and the top dialog after a slash: "Home", "Game", "Game/Pause"; a
    // button seen anywhere is also known on AnyScreen (the stand-ins' panels over any screen).
    static constexpr const char* AnyScreen = "*";
    void Learn(const std::filesystem::path& stateFile, const std::filesystem::path& resources);

    // "X Y", the centre of a button seen on that screen.
    std::optional<std::string> Button(const std::string& screen, const std::string& name) const;
    // "X Y", the centre of a cell of a stage, once a playing grid has been seen.
    std::optional<std::string> Cell(const StageSolution& stage, StageSolution::Cell cell) const;

private:
    struct Grid {
        double centreX = 0, centreY = 0, pitch = 0;
    };

    std::map<std::string, std::string> _buttons; // "screen:name" -> "X Y"
    std::optional<Grid> _grid;
};

} // namespace Soak
