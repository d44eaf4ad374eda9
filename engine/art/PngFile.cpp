#include "engine/art/PngFile.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace Engine {

namespace {

[[noreturn]] void fail(const std::filesystem::path& file, const png_image& png) {
    throw std::runtime_error("PNG file " + file.string() + ": " + png.message);
}

// libpng's simplified interface reports errors through its result and message, so no error
// unwinds through C frames; the image must be freed on every path.
class PngImage {
public:
    PngImage() {
        _png.version = PNG_IMAGE_VERSION;
        _png.opaque = nullptr;
    }
    ~PngImage() { png_image_free(&_png); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    png_image& get() { return _png; }

private:
    png_image _png{};
};

} // namespace

void PngFile::write(const std::filesystem::path& file, const PixelImage& image) {
    PngImage png;
    png.get().width = png_uint_32(image.width);
    png.get().height = png_uint_32(image.height);
    png.get().format = PNG_FORMAT_RGBA;
    // Screenshots are taken often (every scripted look at the screen): the fast setting writes
    // one in a third of the time, for a file a little bigger.
    png.get().flags |= PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png.get(), file.c_str(), 0, image.rgba.data(), 0, nullptr))
        fail(file, png.get());
}

PixelImage PngFile::read(const std::filesystem::path& file) {
    PngImage png;
    if (!png_image_begin_read_from_file(&png.get(), file.c_str())) fail(file, png.get());
    png.get().format = PNG_FORMAT_RGBA;
    PixelImage image(int(png.get().width), int(png.get().height));
    if (!png_image_finish_read(&png.get(), nullptr, image.rgba.data(), 0, nullptr)) fail(file, png.get());
    return image;
}

} // namespace Engine
