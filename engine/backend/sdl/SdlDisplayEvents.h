#pragma once

#include <SDL.h>

namespace Engine {

// Where the display's events come from, for a frame loop that sleeps on a still screen: a file
// descriptor that becomes readable when the display has something to say (the X server's
// connection), -1 where there is none to wait on (the platform's own folder decides).
class SdlDisplayEvents {
public:
    static int connection(SDL_Window* window);
};

} // namespace Engine
