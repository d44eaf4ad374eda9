/*
 * Only the software renderer keeps its picture between frames here.
 */
#include "engine/backend/sdl/SdlWindowPicture.h"

namespace Engine {

bool SdlWindowPicture::Kept(const std::string& rendererName) {
    return rendererName == "software";
}

} // namespace Engine
