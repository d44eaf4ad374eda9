/*
 * Reports that a desktop window does show the program's icon.
 */
#include "engine/backend/sdl/SdlWindowIcon.h"

namespace Engine {

bool SdlWindowIcon::Shown() {
    return true;
}

} // namespace Engine
