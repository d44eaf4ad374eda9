#pragma once

#include "core/model/GridPoint.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Core {

// One stage as the rules see it: the cells of the grid, each with its number in the stored
// solution (1 = the start cell), and the grid's size. No scene, no drawing.
class Stage {
public:
    // Rows bottom first, as the stage file's rows reversed; entries below 1 leave a hole.
    using Rows = std::vector<std::vector<std::int32_t>>;

    struct Cell {
        GridPoint at;
        int order = 0;
        bool operator==(const Cell&) const = default;
    };

    Stage() = default;
    // Cells in placing order: row 0 upwards, each row left to right.
    static Stage FromRows(const Rows& rows);

    const std::vector<Cell>& Cells() const { return _cells; }
    int CountPanel() const { return static_cast<int>(_cells.size()); }
    // Entries of the bottom row, and the number of rows.
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The last cell numbered 1 in placing order; none when no cell is.
    std::optional<GridPoint> Start() const { return _start; }
    // The cell with that solution number, if any.
    std::optional<GridPoint> CellNumbered(int order) const;

private:
    std::vector<Cell> _cells;
    int _width = 0;
    int _height = 0;
    std::optional<GridPoint> _start;
};

} // namespace Core
