#include "engine/backend/sdl/SdlRendererChoice.h"

#include <cstdlib>
#include <filesystem>

namespace Engine {

std::string SdlRendererChoice::resolve(const std::string& request, bool dummyVideo, bool gpu) {
    if (dummyVideo) return Software;
    if (request.empty() || request == Auto) return gpu ? Accelerated : Software;
    return request;
}

bool SdlRendererChoice::gpuPresent() {
#ifdef __linux__
    // Mesa told to draw in software has no GPU to offer, whatever devices exist.
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && *soft != '0') return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return std::filesystem::exists("/dev/nvidia0", error);
#else
    return true;
#endif
}

} // namespace Engine
