#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

struct png_struct_def;
struct png_info_def;

namespace Engine {

// An opaque picture written to a PNG file a band of rows at a time, so that a screenshot needs
// no copy of the whole screen. Rows are 8-bit R, G, B, top to bottom. The file is whole once
// finish() returns; a stream that fails, or goes before finishing, removes what it wrote.
class PngStream {
public:
    // Throws std::runtime_error naming the file when it cannot be created.
    PngStream(const std::filesystem::path& file, int width, int height);
    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    // count rows of width * 3 bytes each, one after another. Throws std::runtime_error naming
    // the file when they cannot be written or would pass the picture's height.
    void write(const uint8_t* rows, int count);
    // Throws std::runtime_error naming the file when rows are missing or it cannot be completed.
    void finish();

private:
    [[noreturn]] void fail(const std::string& why);
    void drop();

    std::filesystem::path _file;
    int _width;
    int _height;
    int _written = 0;
    std::FILE* _out = nullptr;
    png_struct_def* _png = nullptr;
    png_info_def* _info = nullptr;
    char _error[256] = {};
};

} // namespace Engine
