#pragma once

#include "engine/Color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// An RGBA picture, 8 bits a channel, rows top to bottom, not premultiplied.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}

    uint8_t* at(int x, int y) { return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
    const uint8_t* at(int x, int y) const {
        return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    }
    uint8_t alpha(int x, int y) const { return at(x, y)[3]; }

    // Lays a shape (white with grey details, as the shape library draws them) tinted by a colour
    // over this picture with its top-left corner at (left, top); what falls outside is cut off.
    void paint(const PixelImage& shape, int left, int top, Color tint);
};

} // namespace Engine
