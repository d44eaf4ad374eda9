/*
 * Checks how colours are looked up, parsed and picked: the palette by mode and level, the faded
 * hint colour, colours from bytes or hex text, and random choice. Expected colours are mostly
 * written as bytes and scaled to fractions of 255 by one small helper. Bad input is treated in two
 * ways: a lookup outside the palette gives black, while unreadable hex text throws.
 */
#include "core/ColorUtil.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using Core::ColorUtil;
using Engine::Color;
using Progress::StageMode;

namespace {
Color bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}
} // namespace

TEST(ColorUtil, StageColorsByModeAndLevelAndBlackOutsideThePalette) {
    struct Case {
        StageMode mode;
        int level;
        Color color;
    };
    // Levels 0 and 6 lie outside the palette, as do the mode None and the mode value 4.
    const Case cases[] = {
        {StageMode::Beginner, 1, bytes(38, 175, 85)},   {StageMode::Expert, 3, bytes(138, 38, 175)},
        {StageMode::Professional, 5, bytes(85, 75, 5)}, {StageMode::Master, 1, bytes(255, 126, 0)},
        {StageMode::Master, 5, Color::black()},         {StageMode::None, 1, Color::black()},
        {StageMode::Beginner, 0, Color::black()},       {StageMode::Beginner, 6, Color::black()},
        {static_cast<StageMode>(4), 1, Color::black()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorUtil::GetStageColor(c.mode, c.level), c.color) << c.level;
    EXPECT_EQ(ColorUtil::GetModeColor(StageMode::Professional),
              ColorUtil::GetStageColor(StageMode::Professional, 1));
}

TEST(ColorUtil, HintKeepsTheChannelsAndSetsAlphaToFourTenths) {
    // Alpha is replaced, not multiplied: 0.9 becomes 0.4 and not 0.36.
    EXPECT_EQ(ColorUtil::hint({0.1f, 0.2f, 0.3f, 0.9f}), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(ColorUtil::rgb(255, 0, 51), Color(1, 0, 0.2f, 1));
}

TEST(ColorUtil, HexToColorReadsSixOrEightDigitsWithOrWithoutPrefixes) {
    // Letter case does not matter, and both prefixes may stand together. Hex 80 is 128. A seventh
    // digit without its partner is dropped, leaving alpha at 255.
    const std::pair<const char*, Color> cases[] = {
        {"#26AF55", bytes(38, 175, 85)},  {"26af55", bytes(38, 175, 85)},
        {"0x26AF55", bytes(38, 175, 85)}, {"26AF5580", bytes(38, 175, 85, 128)},
        {"#FF8000", bytes(255, 128, 0)},  {"00000080", bytes(0, 0, 0, 128)},
        {"0x#FFFFFF", Color::white()},    {"26AF551", bytes(38, 175, 85)}, // no alpha pair
    };
    for (auto [text, color] : cases)
        EXPECT_EQ(ColorUtil::HexToColor(text), color) << text;
}

TEST(ColorUtil, HexToColorRefusesShortOrNonHexText) {
    // Prefixes do not count as digits, so "0x12345" is one short. "-12345" has six characters, but
    // a sign is not a hex digit.
    for (const char* text : {"", "#", "12345", "0x12345", "GG0000", "12 456", "#12345Z", "-12345"}) {
        EXPECT_THROW(ColorUtil::HexToColor(text), std::invalid_argument) << text;
    }
}

TEST(ColorUtil, RandomColorsCoverTheWholePaletteBlackIncluded) {
    std::set<size_t> seen;
    // Ends as soon as each entry has been seen; the limit of 2000 draws keeps a missing colour
    // from looping forever.
    for (int i = 0; i < 2000 && seen.size() < ColorUtil::PanelColors.size(); ++i) {
        const Color c = ColorUtil::GetRandomColor();
        // There is no break, so one draw marks all entries of the same colour and duplicates
        // cannot keep the count short.
        for (size_t k = 0; k < ColorUtil::PanelColors.size(); ++k)
            if (ColorUtil::PanelColors[k] == c) seen.insert(k);
    }
    EXPECT_EQ(seen.size(), ColorUtil::PanelColors.size());
}
