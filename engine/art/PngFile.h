#pragma once

#include "engine/art/PixelImage.h"

#include <filesystem>

namespace Engine {

// Screenshots as PNG files (8-bit RGBA). Written uncompressed (stored deflate blocks): simple,
// exact and fast, at the cost of size. The reader reads such files back for tests; anything
// else (compressed data, other colour types) is a clear error.
class PngFile {
public:
    // Throws std::runtime_error when the file cannot be written.
    static void write(const std::filesystem::path& file, const PixelImage& image);
    // Throws std::runtime_error for a missing, damaged or unsupported file.
    static PixelImage read(const std::filesystem::path& file);
};

} // namespace Engine
