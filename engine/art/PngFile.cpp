#include "engine/art/PngFile.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kStoredBlockMax = 65535;

uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

uint32_t adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

uint32_t getBigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBigEndian(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(out.data() + start, out.size() - start));
}

// Scanlines with filter byte 0 (none) in front of each row.
std::vector<uint8_t> scanlines(const PixelImage& image) {
    const size_t row = size_t(image.width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const uint8_t* src = image.rgba.data() + row * size_t(y);
        raw.insert(raw.end(), src, src + row);
    }
    return raw;
}

std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t offset = 0;
    do {
        const size_t len = std::min(kStoredBlockMax, raw.size() - offset);
        const bool last = offset + len == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(len));
        z.push_back(uint8_t(len >> 8));
        z.push_back(uint8_t(~len));
        z.push_back(uint8_t(~len >> 8));
        z.insert(z.end(), raw.begin() + long(offset), raw.begin() + long(offset + len));
        offset += len;
    } while (offset < raw.size());
    putBigEndian(z, adler32(raw));
    return z;
}

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error("PNG " + file.string() + ": " + why);
}

std::vector<uint8_t> unstore(const std::filesystem::path& file, const std::vector<uint8_t>& z) {
    if (z.size() < 6 || (z[0] & 0x0f) != 8) fail(file, "not zlib data");
    std::vector<uint8_t> raw;
    size_t pos = 2;
    for (bool last = false; !last;) {
        if (pos + 5 > z.size()) fail(file, "truncated data");
        last = z[pos] & 1;
        if ((z[pos] >> 1) != 0) fail(file, "compressed data is not supported");
        const size_t len = z[pos + 1] | size_t(z[pos + 2]) << 8;
        if (pos + 5 + len > z.size()) fail(file, "truncated block");
        raw.insert(raw.end(), z.begin() + long(pos + 5), z.begin() + long(pos + 5 + len));
        pos += 5 + len;
    }
    return raw;
}

} // namespace

void PngFile::write(const std::filesystem::path& file, const PixelImage& image) {
    std::vector<uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(image.width));
    putBigEndian(header, uint32_t(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", zlibStored(scanlines(image)));
    putChunk(out, "IEND", {});
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    if (!stream) fail(file, "cannot be written");
}

PixelImage PngFile::read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) fail(file, "cannot be opened");
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < 8 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        fail(file, "not a PNG file");
    PixelImage image;
    std::vector<uint8_t> z;
    for (size_t pos = 8; pos + 12 <= bytes.size();) {
        const uint32_t len = getBigEndian(&bytes[pos]);
        if (pos + 12 + len > bytes.size()) fail(file, "truncated chunk");
        const std::string type(bytes.begin() + long(pos + 4), bytes.begin() + long(pos + 8));
        const uint8_t* data = &bytes[pos + 8];
        if (getBigEndian(data + len) != crc32(&bytes[pos + 4], len + 4))
            fail(file, "bad checksum in " + type);
        if (type == "IHDR") {
            if (len != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0)
                fail(file, "only 8-bit RGBA is supported");
            image.width = int(getBigEndian(data));
            image.height = int(getBigEndian(data + 4));
        } else if (type == "IDAT") {
            z.insert(z.end(), data, data + len);
        }
        pos += 12 + len;
    }
    if (image.width <= 0 || image.height <= 0) fail(file, "no image header");
    const std::vector<uint8_t> raw = unstore(file, z);
    const size_t row = size_t(image.width) * 4;
    if (raw.size() != (row + 1) * size_t(image.height)) fail(file, "wrong amount of image data");
    image.rgba.resize(row * size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        if (raw[(row + 1) * size_t(y)] != 0) fail(file, "filtered rows are not supported");
        std::memcpy(image.rgba.data() + row * size_t(y), raw.data() + (row + 1) * size_t(y) + 1, row);
    }
    return image;
}

} // namespace Engine
