#pragma once

#include <string>

namespace Engine {

// Which SDL renderer draws the window. "auto" takes the GPU's renderer where the machine has a
// GPU and SDL's own software renderer where it has none: without one, the accelerated renderer
// is a software OpenGL that costs about 90 MB and 100 ms to load and still draws this game's
// few textured boxes slower than the software renderer. "software" and "accelerated" force one
// side; any other word names an SDL render driver ("opengl", "opengles2", ...).
class SdlRendererChoice {
public:
    static constexpr const char* Auto = "auto";
    static constexpr const char* Software = "software";
    static constexpr const char* Accelerated = "accelerated";

    // What to ask SDL for: "software", "accelerated" or a driver name. No display means
    // software whatever was asked, since there is nothing to accelerate.
    static std::string resolve(const std::string& request, bool dummyVideo, bool gpuPresent);
    // Whether this machine shows a GPU device a renderer could use.
    static bool gpuPresent();
};

} // namespace Engine
