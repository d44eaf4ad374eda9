#pragma once

namespace Screens {

// The screens' art: card and button surfaces, rings, glows and confetti, the star, and the
// icons. White (with grey details) so a sprite's colour tints them; "panel:24" keeps a 24-pixel
// corner radius and "ring:6" is 6 pixels thick, whatever the size.
class ScreenShapes {
public:
    // Adds them, and the puzzle's art, to the engine's shape library: every shape the program
    // draws (again is harmless); and names the shape of the icon paths the data files use.
    static void Register();
};

} // namespace Screens
