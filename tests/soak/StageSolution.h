#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Soak {

// A shipped stage as the soak needs it: where its cells are, and the arrow keys that walk its
// stored solution from the start cell to the last one.
class StageSolution {
public:
    struct Cell {
        int column = 0;
        int rowFromTop = 0;
    };

    // The stage file "Levels/NAME" (e.g. Beginner_1_1) under the resource folder; nothing
    // when there is no such readable stage.
    static std::optional<StageSolution> Load(const std::filesystem::path& resources, const std::string& name);

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The cells in solution order; the first is the start cell.
    const std::vector<Cell>& Path() const { return _path; }
    // "Left", "Right", "Up" or "Down" for each step of the solution.
    std::vector<std::string> Keys() const;

private:
    std::string _name;
    int _width = 0;  // the bottom row's length, as the game frames it
    int _height = 0; // rows
    std::vector<Cell> _path;
};

} // namespace Soak
