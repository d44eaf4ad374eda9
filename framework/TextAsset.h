#pragma once

#include <string>

namespace Framework {

// A read-only text resource loaded through the asset cache.
struct TextAsset {
    std::string text;
};

} // namespace Framework
