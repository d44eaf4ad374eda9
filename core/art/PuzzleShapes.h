#pragma once

namespace Core {

// The puzzle's art: the cell face and fill, the route pieces, the bridge, the hint mark and
// link, and the tutorial hand. White (with grey details) so a sprite's colour tints them.
class PuzzleShapes {
public:
    // The width of the line's stroke, as a share of a cell.
    static constexpr float RouteWidth = 0.34f;

    // Adds them to the engine's shape library (again is harmless).
    static void Register();
};

} // namespace Core
