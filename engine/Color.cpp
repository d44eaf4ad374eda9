/*
 * Converts colours between hexadecimal text, float channels from 0 to 1 and single bytes.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {
void removeAll(std::string& text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

float byteAt(const std::string& digits, size_t at) {
    // Two digits make one channel: "80" is 128, which gives about 0.502.
    return std::stoi(digits.substr(at, 2), nullptr, 16) / 255.f;
}
} // namespace

uint8_t Color::byte(float channel) {
    // Clamping first keeps the result within a byte: 1.2 gives 255, and 0.5 rounds from 127.5 to
    // 128.
    return uint8_t(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

Color Color::fromHex(const std::string& hex) {
    std::string digits = hex;
    removeAll(digits, "0x");
    removeAll(digits, "#");
    if (digits.size() < 6)
        throw std::invalid_argument("colour \"" + hex + "\" has fewer than six hexadecimal digits");
    // Checked up front because stoi stops quietly at a bad character and would read "1g" as 1.
    for (unsigned char c : digits)
        if (!std::isxdigit(c))
            throw std::invalid_argument("colour \"" + hex +
                                        "\" holds a character that is not a hexadecimal digit");
    // Alpha is read only from exactly eight digits; otherwise the colour is opaque.
    const float alpha = digits.size() == 8 ? byteAt(digits, 6) : 1.f;
    return {byteAt(digits, 0), byteAt(digits, 2), byteAt(digits, 4), alpha};
}

} // namespace Engine
