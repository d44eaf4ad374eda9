#pragma once

#include <string>

namespace Engine {

// Whether the window keeps what was drawn into it from one shown frame to the next, so that a
// frame can be drawn into it only where it changed (else the picture is kept in a texture). It
// differs by platform: on the desktop only the software renderer's window surface does; in the
// browser the page's WebGL canvas does too (web/canvas.js asks WebGL to preserve it).
class SdlWindowPicture {
public:
    static bool Kept(const std::string& rendererName);
};

} // namespace Engine
