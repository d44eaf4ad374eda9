/*
 * Reads one stored variant as text, boolean or number: each getter tests which alternative is
 * held, and the boolean and number getters also try to parse text. A default-built value holds
 * none of them, so every getter returns nothing.
 */
#include "sdk/remoteconfig/ConfigValue.h"

#include "engine/Compat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace Sdk {

namespace {
std::optional<bool> parseBoolean(std::string text) {
    // The unsigned char parameter matters, as tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::array<std::string_view, 6> yes = {"true", "t", "yes", "y", "on", "1"};
    static constexpr std::array<std::string_view, 6> no = {"false", "f", "no", "n", "off", "0"};
    // The whole text must match, so "yes " with a trailing space is no boolean.
    if (std::find(yes.begin(), yes.end(), text) != yes.end()) return true;
    if (std::find(no.begin(), no.end(), text) != no.end()) return false;
    return std::nullopt;
}

std::optional<double> parseNumber(const std::string& text) {
    const auto value = Engine::Compat::ParseDouble(text);
    // Text that parses to infinity or NaN is refused as well.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}
} // namespace

std::optional<std::string> ConfigValue::StringValue() const {
    if (const auto* text = std::get_if<std::string>(&_raw)) return *text;
    return std::nullopt;
}

std::optional<bool> ConfigValue::BooleanValue() const {
    if (const auto* flag = std::get_if<bool>(&_raw)) return *flag;
    if (const auto* number = std::get_if<double>(&_raw)) {
        // 2 or 0.5 is no boolean, rather than counting as true.
        if (*number == 0 || *number == 1) return *number == 1;
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(&_raw)) return parseBoolean(*text);
    return std::nullopt;
}

std::optional<double> ConfigValue::DoubleValue() const {
    if (const auto* number = std::get_if<double>(&_raw)) return *number;
    if (const auto* text = std::get_if<std::string>(&_raw)) return parseNumber(*text);
    return std::nullopt;
}

} // namespace Sdk
