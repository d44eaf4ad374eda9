#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Four floats in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // "RRGGBB" or "RRGGBBAA", with every "0x" and then every "#" removed first; alpha 255 unless
    // eight digits remain. std::invalid_argument when fewer than six digits remain or a
    // character is not a hexadecimal digit.
    static Color fromHex(const std::string& hex);
    // One channel as the 0..255 of 8-bit pixels, rounded; values outside 0..1 are held to it.
    static uint8_t byte(float channel);
};

} // namespace Engine
