/*
 * Blends a tinted shape onto a picture pixel by pixel, within the overlap of the two.
 */
#include "engine/art/PixelImage.h"

#include <algorithm>

namespace Engine {

void PixelImage::paint(const PixelImage& shape, int left, int top, Color tint) {
    const float tintRgb[3] = {tint.r, tint.g, tint.b};
    // A negative offset skips into the shape: top -3 starts at its row 3, on picture row 0.
    for (int y = std::max(0, -top); y < shape.height && top + y < height; ++y)
        for (int x = std::max(0, -left); x < shape.width && left + x < width; ++x) {
            const uint8_t* src = shape.at(x, y);
            uint8_t* dst = at(left + x, top + y);
            // Source over destination, neither premultiplied.
            const float sa = src[3] / 255.f * tint.a, da = dst[3] / 255.f;
            const float a = sa + da * (1 - sa);
            // Also keeps the blend below from dividing by zero.
            if (a <= 0) continue;
            for (int c = 0; c < 3; ++c) {
                const float s = src[c] / 255.f * tintRgb[c], d = dst[c] / 255.f;
                // Dividing by a undoes the weighting: over an empty pixel the tinted colour comes
                // out unchanged, whatever its alpha.
                dst[c] = Color::byte((s * sa + d * da * (1 - sa)) / a);
            }
            dst[3] = Color::byte(a);
        }
}

} // namespace Engine
