#include "engine/backend/sdl/SdlWindowPicture.h"

namespace Engine {

// Drawing only the changed part straight into the canvas spares the copy of a whole-screen
// texture at every changed frame, which a phone's GPU (or a software one) pays in full.
bool SdlWindowPicture::Kept(const std::string& rendererName) {
    return rendererName == "software" || rendererName == "opengles2";
}

} // namespace Engine
