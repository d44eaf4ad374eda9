#include "engine/backend/sdl/SdlDisplayEvents.h"

namespace Engine {

// The page's events come through the browser's own loop, which the frame loop pauses and resumes.
int SdlDisplayEvents::connection(SDL_Window*) {
    return -1;
}

} // namespace Engine
