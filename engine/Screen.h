#pragma once

namespace Engine {

// The screen as the game sees it, in pixels.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
};

} // namespace Engine
