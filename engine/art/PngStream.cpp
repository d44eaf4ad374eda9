#include "engine/art/PngStream.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Engine {

namespace {

// libpng reports an error by calling this, which must not return: the message is kept for the
// exception and the call jumps back to the setjmp of the function that called into libpng.
void onPngError(png_structp png, png_const_charp message) {
    char* kept = static_cast<char*>(png_get_error_ptr(png));
    std::strncpy(kept, message, 255);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Each of these calls into libpng behind its own setjmp, with nothing in its frame to unwind.
bool headerWritten(png_structp png, png_infop info, std::FILE* out, int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Screenshots are taken often (every scripted look at the screen): unfiltered rows at a
    // low level write one in a third of the time, for a file a little bigger.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_NO_FILTERS);
    png_set_compression_level(png, 3);
    return true;
}

bool rowsWritten(png_structp png, const uint8_t* rows, int count, size_t stride) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int i = 0; i < count; ++i)
        png_write_row(png, rows + size_t(i) * stride);
    return true;
}

bool endWritten(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_end(png, info);
    return true;
}

} // namespace

PngStream::PngStream(const std::filesystem::path& file, int width, int height)
    : _file(file), _width(width), _height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a PNG picture needs a width and a height");
    _out = std::fopen(file.c_str(), "wb");
    if (!_out) throw std::runtime_error("PNG file " + file.string() + ": " + std::strerror(errno));
    _png = png_create_write_struct(PNG_LIBPNG_VER_STRING, _error, &onPngError, &onPngWarning);
    if (_png) _info = png_create_info_struct(_png);
    if (!_info) fail("out of memory");
    if (!headerWritten(_png, _info, _out, width, height)) fail(_error);
}

PngStream::~PngStream() {
    if (_out) drop();
}

void PngStream::write(const uint8_t* rows, int count) {
    if (!_out) throw std::logic_error("PNG file " + _file.string() + ": written after it failed or finished");
    if (count > _height - _written) fail("more rows than the picture's height");
    if (!rowsWritten(_png, rows, count, size_t(_width) * 3)) fail(_error);
    _written += count;
}

void PngStream::finish() {
    if (!_out)
        throw std::logic_error("PNG file " + _file.string() + ": finished after it failed or finished");
    if (_written < _height)
        fail("only " + std::to_string(_written) + " of its " + std::to_string(_height) + " rows");
    if (!endWritten(_png, _info)) fail(_error);
    png_destroy_write_struct(&_png, &_info);
    const bool closed = std::fclose(_out) == 0;
    _out = nullptr;
    if (!closed) {
        std::error_code ignored;
        std::filesystem::remove(_file, ignored);
        throw std::runtime_error("PNG file " + _file.string() + ": cannot be completed");
    }
}

void PngStream::fail(const std::string& why) {
    drop();
    throw std::runtime_error("PNG file " + _file.string() + ": " + why);
}

void PngStream::drop() {
    png_destroy_write_struct(&_png, &_info);
    std::fclose(_out);
    _out = nullptr;
    std::error_code ignored;
    std::filesystem::remove(_file, ignored);
}

} // namespace Engine
