#pragma once

#include "engine/DrawCommand.h"
#include "engine/backend/sdl/SdlCopy.h"

#include <SDL.h>

namespace Engine {

// Where one command of a frame lands: its copy, and the window pixels it touches inside its clip
// (none when it draws nothing).
struct SdlLanding {
    SdlCopy copy;
    SDL_Rect box{};

    // Whether two commands landing so put the same pixels on the window: the same texture in the
    // same place, the same colour, the same clip. A step of an animation smaller than a pixel
    // changes the command and none of these.
    static bool alike(const DrawCommand& a, const SdlLanding& landsA, const DrawCommand& b,
                      const SdlLanding& landsB);
};

} // namespace Engine
