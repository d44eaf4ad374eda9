#include "engine/backend/sdl/SdlDisplayEvents.h"

// Brings in Xlib, whose macros (None, Bool, Status...) must not reach other sources: this file is
// compiled on its own, outside the unity batches.
#include <SDL_syswm.h>

namespace Engine {

int SdlDisplayEvents::connection(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(info.info.x11.display);
#endif
    return -1; // Wayland and the dummy driver: the loop keeps its pace
}

} // namespace Engine
