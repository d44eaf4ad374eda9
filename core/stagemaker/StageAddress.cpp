/*
 * Converts a stage's address between its fields, a single running number and a name of three parts
 * joined by underscores. The mode counts from 0 but level and stage number count from 1, so the
 * conversions shift by one.
 */
#include "core/stagemaker/StageAddress.h"

#include <charconv>

namespace Stages {

StageAddress StageAddress::FromOrdinal(int ordinal) {
    // Ordinal 1234 gives mode 1234 / 500 = 2, level 12 % 5 + 1 = 3 and number 34 + 1 = 35; Ordinal
    // turns these back into 1234.
    return {ordinal / (LevelCount * StageCount), ordinal / StageCount % LevelCount + 1,
            ordinal % StageCount + 1};
}

std::string StageAddress::Name() const {
    return LevelName() + "_" + std::to_string(Number);
}

std::string StageAddress::LevelName() const {
    return std::string(ModeNames[Mode]) + "_" + std::to_string(Level);
}

namespace {
// A decimal number without sign or leading zeros, as the game writes it.
std::optional<int> number(const std::string& text) {
    // Three digits are enough for the highest stage number and keep the value far from overflow.
    if (text.empty() || text.size() > 3 || text[0] == '0') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text, so "5a" is refused rather than read as 5.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
} // namespace

std::optional<StageAddress> StageAddress::Parse(const std::string& name) {
    const auto first = name.find('_');
    const auto second = first == std::string::npos ? first : name.find('_', first + 1);
    if (second == std::string::npos) return std::nullopt;
    StageAddress address;
    // Stays at -1 when no mode name matches, which the range check below turns into an empty
    // result.
    address.Mode = -1;
    for (int mode = 0; mode < ModeCount; ++mode)
        if (name.compare(0, first, ModeNames[mode]) == 0 && first == std::string(ModeNames[mode]).size())
            address.Mode = mode;
    const auto level = number(name.substr(first + 1, second - first - 1));
    // Takes everything after the second underscore, so a name with a fourth part fails as a
    // number.
    const auto stage = number(name.substr(second + 1));
    if (address.Mode < 0 || !level || !stage || *level > LevelCount || *stage > StageCount)
        return std::nullopt;
    address.Level = *level;
    address.Number = *stage;
    return address;
}

} // namespace Stages
