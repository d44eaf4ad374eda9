/*
 * Turns bytes into Base64 text and back, three bytes to four digits at a time through a 24-bit
 * group. Encoding indexes the alphabet directly, while decoding looks digits up in a reverse table
 * built from that same alphabet at compile time, so the two directions stay in step. Bad input
 * leaves the decoder as one exception type, thrown by a single helper.
 */
#include "progress/Base64.h"

#include <array>
#include <stdexcept>

namespace Progress {

namespace {
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int notBase64 = -1;

constexpr std::array<int, 256> makeReverse() {
    std::array<int, 256> reverse{};
    // Zero is the value of 'A', so characters outside the alphabet need a marker of their own.
    reverse.fill(notBase64);
    for (int i = 0; i < 64; ++i)
        reverse[static_cast<unsigned char>(alphabet[i])] = i;
    return reverse;
}
constexpr auto reverse = makeReverse();

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

[[noreturn]] void reject(const std::string& why) {
    throw std::invalid_argument("not valid Base64: " + why);
}
} // namespace

std::string Base64::Encode(const Bytes& data) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        const size_t left = data.size() - i;
        std::uint32_t group = data[i] << 16;
        if (left > 1) group |= data[i + 1] << 8;
        if (left > 2) group |= data[i + 2];
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += left > 1 ? alphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? alphabet[group & 63] : '=';
    }
    return text;
}

Bytes Base64::Decode(const std::string& text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (!isSpace(c)) digits += c;
    if (digits.size() % 4 != 0) reject("length is not a multiple of 4");

    size_t padding = 0;
    // Counts at most two trailing '='; a third stays among the data digits and is refused by the
    // table lookup.
    while (padding < 2 && padding < digits.size() && digits[digits.size() - 1 - padding] == '=')
        ++padding;
    const size_t dataDigits = digits.size() - padding;

    Bytes data;
    data.reserve(digits.size() / 4 * 3);
    std::uint32_t group = 0;
    for (size_t i = 0; i < dataDigits; ++i) {
        // Without the cast, a char with a negative value would index before the table.
        const int value = reverse[static_cast<unsigned char>(digits[i])];
        if (value == notBase64) reject("unexpected character at " + std::to_string(i));
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            data.push_back(static_cast<std::uint8_t>(group >> 16));
            data.push_back(static_cast<std::uint8_t>(group >> 8));
            data.push_back(static_cast<std::uint8_t>(group));
            group = 0;
        }
    }
    // The last group: 2 digits give 1 byte, 3 digits give 2 bytes.
    const size_t tail = dataDigits % 4;
    if (tail == 1) reject("truncated group");
    // Leftover low bits are dropped: "TQ==" gives 19 * 64 + 16 = 1232, and 1232 >> 4 = 77, the
    // byte 'M'.
    if (tail == 2) data.push_back(static_cast<std::uint8_t>(group >> 4));
    if (tail == 3) {
        data.push_back(static_cast<std::uint8_t>(group >> 10));
        data.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return data;
}

} // namespace Progress
