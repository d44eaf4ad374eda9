#pragma once

namespace Core {

// The puzzle's art: the cell face and fill, the route pieces, the bridge, the hint mark and
// link, and the tutorial hand. White (with grey details) so a sprite's colour tints them.
class PuzzleShapes {
public:
    // Adds them to the engine's shape library (again is harmless).
    static void Register();
};

} // namespace Core
