#pragma once

#include <compare>

namespace Core {

// The side of a cell through which the line entered it (the side facing the previous cell of
// the line), or where one cell lies seen from another.
enum class Side { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };

// A cell's place on the grid: column x, row y, row 0 at the bottom, one unit apart.
struct GridPoint {
    int x = 0;
    int y = 0;

    auto operator<=>(const GridPoint&) const = default;

    // Where other lies seen from this place: None unless it is an orthogonal neighbour.
    constexpr Side sideOf(GridPoint other) const {
        const int dx = other.x - x, dy = other.y - y;
        if (dx == 0 && dy == 1) return Side::Top;
        if (dx == 1 && dy == 0) return Side::Right;
        if (dx == 0 && dy == -1) return Side::Bottom;
        if (dx == -1 && dy == 0) return Side::Left;
        return Side::None;
    }
};

constexpr Side opposite(Side side) {
    switch (side) {
    case Side::Top:
        return Side::Bottom;
    case Side::Right:
        return Side::Left;
    case Side::Bottom:
        return Side::Top;
    case Side::Left:
        return Side::Right;
    case Side::None:
        break;
    }
    return Side::None;
}

constexpr bool vertical(Side side) {
    return side == Side::Top || side == Side::Bottom;
}

} // namespace Core
