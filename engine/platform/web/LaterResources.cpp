#include "engine/LaterResources.h"

#include <emscripten.h>

namespace Engine {

// The page's package loader (web/later.js) knows whether the later package is in.
bool LaterResources::Arriving() {
    return EM_ASM_INT({ return Module.zorvantaLater.arriving() ? 1 : 0; }) != 0;
}

} // namespace Engine
