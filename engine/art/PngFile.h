#pragma once

#include "engine/art/PixelImage.h"

#include <filesystem>

namespace Engine {

// Pictures as compressed PNG files (screenshots, the program's icons), through libpng. Any PNG
// reads back as 8-bit RGBA.
class PngFile {
public:
    // Throws std::runtime_error naming the file when it cannot be written.
    static void write(const std::filesystem::path& file, const PixelImage& image);
    // Throws std::runtime_error naming the file when it is missing, damaged or not a PNG.
    static PixelImage read(const std::filesystem::path& file);
};

} // namespace Engine
