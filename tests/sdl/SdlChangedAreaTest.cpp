// Where a new frame differs from the last one drawn: the boxes of commands that changed, came or
// went, merged into a few rectangles.

#include "engine/backend/sdl/SdlChangedArea.h"
#include "engine/backend/sdl/SdlCopy.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

struct Frame {
    DrawList list;
    std::vector<SdlLanding> landings;
};

// One sprite per box, copied into it.
Frame frame(const std::vector<SDL_Rect>& boxes) {
    Frame f;
    for (const SDL_Rect& b : boxes) {
        f.list.commands.push_back(DrawCommand::makeSprite("cell", {float(b.x), float(b.y)}, {float(b.w), 1}));
        f.landings.push_back({{nullptr, {float(b.x), float(b.y), float(b.w), float(b.h)}}, b});
    }
    return f;
}

// SDL_Rect is a plain C struct without a comparison. GoogleTest's own templates would not find
// this one in the unnamed namespace, so the tests write EXPECT_TRUE(x == y) instead of EXPECT_EQ.
bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(SdlChangedArea, CoversWhatChangedCameOrWentAndMergesOverlaps) {
    const SDL_Rect a{0, 0, 10, 10}, b{100, 0, 10, 10}, c{5, 5, 10, 10}, d{0, 100, 10, 10};
    const struct {
        const char* change;
        Frame before, after;
        std::vector<SDL_Rect> area;
    } cases[] = {
        {"nothing", frame({a, b}), frame({a, b}), {}},
        {"one moves onto an overlapping box", frame({a, b}), frame({c, b}), {{0, 0, 15, 15}}},
        {"one moves far", frame({a, b}), frame({d, b}), {a, d}},
        {"one is added", frame({a}), frame({a, b}), {b}},
        {"one goes", frame({a, b}), frame({a}), {b}},
        {"an empty box is no area", frame({a, {0, 0, 0, 0}}), frame({a}), {}},
    };
    for (const auto& k : cases) {
        const auto area =
            SdlChangedArea::between(k.before.list, k.before.landings, k.after.list, k.after.landings);
        EXPECT_EQ(area.size(), k.area.size()) << k.change;
        for (size_t i = 0; i < std::min(area.size(), k.area.size()); ++i)
            EXPECT_TRUE(area[i] == k.area[i]) << k.change << " rect " << i;
    }
}

TEST(SdlChangedArea, ManyScatteredBoxesBecomeOne) {
    std::vector<SDL_Rect> area;
    // The boxes lie 40 pixels apart, so none overlap; the loop adds one more than MaxRects, which
    // makes them collapse into their common bounds.
    for (int i = 0; i <= int(SdlChangedArea::MaxRects); ++i)
        SdlChangedArea::add(area, {i * 50, 0, 10, 10});
    ASSERT_EQ(area.size(), 1u);
    EXPECT_TRUE(area[0] == (SDL_Rect{0, 0, int(SdlChangedArea::MaxRects) * 50 + 10, 10}));
}

TEST(SdlCopy, BoxCoversTheCopyWithPixelsToSpareWhereItFilters) {
    // A 40 x 10 bar turned a quarter about its centre stands 10 wide and 40 tall.
    const SdlCopy upright{nullptr, {80, 95, 40, 10}, 90, {20, 5}};
    const SDL_Rect box = upright.box();
    EXPECT_LE(box.x, 95);
    EXPECT_GE(box.x + box.w, 105);
    EXPECT_LE(box.y, 80);
    EXPECT_GE(box.y + box.h, 120);
    EXPECT_LT(box.w, 20) << "no wider than the turned bar and its spare pixels";
    const SDL_Rect flat = SdlCopy{nullptr, {10.5f, 20.5f, 5, 5}}.box();
    EXPECT_LE(flat.x, 10);
    EXPECT_GE(flat.x + flat.w, 16);
    // Upright on whole pixels it fills its box and no more, scaled or not.
    EXPECT_TRUE(SdlCopy({nullptr, {10, 20, 44, 65}}).box() == (SDL_Rect{10, 20, 44, 65}));
}

} // namespace
