#include "engine/LaterResources.h"

namespace Engine {

// The desktop's resource folder is whole from the start.
bool LaterResources::Arriving() {
    return false;
}

} // namespace Engine
