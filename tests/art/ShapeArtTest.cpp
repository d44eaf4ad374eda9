// The signed-distance art: primitive distances at known points, and the rasterised shapes'
// edges, turns and joins.

#include "engine/art/Sdf.h"
#include "engine/art/ShapeLibrary.h"
#include "screens/art/ScreenShapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Engine;

// The game's art, as the program registers it at start-up.
const bool gameShapes = (Screens::ScreenShapes::Register(), true);

// Distances are negative inside a shape and positive outside it. For the circle, (3, 4) is 5 from
// the centre, and taking off the radius 2 leaves 3.
TEST(Sdf, DistancesAtKnownPoints) {
    // The sides lie at -1 and 1, so (0, 0.5) is 0.5 inside the nearest one and (3, 0) is 2
    // outside.
    const std::vector<Vec2> square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    struct Case {
        const char* what;
        float distance, expected;
    };
    // Boxes are given by centre and half size. From (5, 5) to the corner (2, 1) the offsets are 3
    // and 4, hence 5. With corner radius 0.5 the rounding is centred on (1.5, 0.5), so the sharp
    // corner is sqrt(0.5) - 0.5 outside. Beyond the ends of the arc the nearest end counts: from
    // (0, -1) to (1, 0) is sqrt(2), less the 0.1.
    const Case cases[] = {
        {"circle centre", Sdf::circle({0, 0}, {0, 0}, 2), -2},
        {"circle outside", Sdf::circle({3, 4}, {0, 0}, 2), 3},
        {"box inside", Sdf::box({0.5f, 0}, {0, 0}, {2, 1}), -1},
        {"box beside", Sdf::box({3, 0}, {0, 0}, {2, 1}), 1},
        {"box off the corner", Sdf::box({5, 5}, {0, 0}, {2, 1}), 5},
        {"rounded box corner", Sdf::box({2, 1}, {0, 0}, {2, 1}, 0.5f), std::sqrt(0.5f) - 0.5f},
        {"capsule side", Sdf::capsule({1, 2}, {0, 0}, {2, 0}, 0.5f), 1.5f},
        {"capsule cap", Sdf::capsule({-3, 0}, {0, 0}, {2, 0}, 0.5f), 2.5f},
        {"polygon inside", Sdf::polygon({0, 0.5f}, square), -0.5f},
        {"polygon outside", Sdf::polygon({3, 0}, square), 2},
        {"arc on its circle", Sdf::arc({0, 1}, {0, 0}, 1, 0, 3.1416f, 0.1f), -0.1f},
        {"arc beyond its end", Sdf::arc({0, -1}, {0, 0}, 1, 0, 3.1416f, 0.1f), std::sqrt(2.f) - 0.1f},
    };
    // The tolerance covers the rounding of the square roots and of 3.1416.
    for (const Case& c : cases)
        EXPECT_NEAR(c.distance, c.expected, 1e-4f) << c.what;
}

TEST(Sdf, CoverageIsAOnePixelRamp) {
    // The samples fit 0.5 minus the distance, clamped to 0 and 1: -3 gives 1, 0 gives 0.5, 0.25
    // gives 0.25 and 2 gives 0.
    EXPECT_FLOAT_EQ(Sdf::coverage(-3), 1);
    EXPECT_FLOAT_EQ(Sdf::coverage(0), 0.5f);
    EXPECT_FLOAT_EQ(Sdf::coverage(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Sdf::coverage(2), 0);
}

TEST(ShapeLibrary, CircleIsSolidInsideClearOutsideAndSmoothAtItsEdge) {
    const PixelImage disc = ShapeLibrary::rasterise("circle", 40, 40);
    EXPECT_EQ(disc.alpha(20, 20), 255);
    EXPECT_EQ(disc.alpha(0, 0), 0);
    // Counts the pixels of the middle row that are neither clear nor solid; each comparison adds 0
    // or 1.
    int partial = 0;
    for (int x = 0; x < 40; ++x)
        partial += disc.alpha(x, 20) > 0 && disc.alpha(x, 20) < 255;
    EXPECT_GE(partial, 1) << "an anti-aliased edge, not a hard step";
    // Symmetric left to right and top to bottom.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(disc.alpha(i, 13), disc.alpha(39 - i, 13));
        EXPECT_EQ(disc.alpha(13, i), disc.alpha(13, 39 - i));
    }
}

TEST(ShapeLibrary, EveryShapeDrawsSomethingAtEverySize) {
    for (const std::string& name : ShapeLibrary::names()) {
        for (int size : {12, 48, 131}) {
            const PixelImage image = ShapeLibrary::rasterise(name, size, size);
            int opaque = 0, clear = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    // The limits 200 and 20 leave half-covered edge pixels out of both counts.
                    opaque += image.alpha(x, y) > 200;
                    clear += image.alpha(x, y) < 20;
                }
            EXPECT_GT(opaque, 0) << name << " at " << size;
            if (size >= 48) { // small boxes are nearly all solid
                EXPECT_GT(clear, 0) << name << " at " << size;
            }
        }
    }
}

TEST(ShapeLibrary, TransparentPixelsKeepTheShapesToneSoEdgesNeverDarken) {
    const PixelImage image = ShapeLibrary::rasterise("cell", 30, 30);
    EXPECT_EQ(image.alpha(0, 0), 0);
    // The pixel is invisible but its red must stay 255: smooth scaling mixes in the colour of
    // clear neighbours, and black there would show as a dark rim.
    EXPECT_EQ(image.at(0, 0)[0], 255);
}

TEST(ShapeLibrary, RoutePiecesMeetFlushAtTheCellEdges) {
    // What crosses the top edge of a straight piece must match what crosses the bottom edge of
    // the one above it, and the half and corner pieces must cross the top edge the same way.
    const int w = 37, h = 38;
    // The sides differ, one odd and one even, so a swapped width and height or a middle that is
    // off by a pixel would show.
    const PixelImage straight = ShapeLibrary::rasterise("route_straight", w, h);
    const PixelImage half = ShapeLibrary::rasterise("route_half", w, h);
    const PixelImage corner = ShapeLibrary::rasterise("route_corner", w, h);
    // Counts the solid pixels on the shared edge; without it, three empty edges would match and
    // pass.
    int covered = 0;
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(straight.alpha(x, 0), straight.alpha(x, h - 1)) << x;
        EXPECT_EQ(half.alpha(x, 0), straight.alpha(x, 0)) << x;
        EXPECT_EQ(corner.alpha(x, 0), straight.alpha(x, 0)) << x;
        covered += straight.alpha(x, 0) == 255;
    }
    EXPECT_GT(covered, 8);
    // The corner leaves through the right edge as a horizontal straight piece does.
    const PixelImage across = ShapeLibrary::rasterise("route_straight", h, w, 1);
    ASSERT_EQ(across.width, w);
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(corner.alpha(w - 1, y), across.alpha(w - 1, y)) << y;
    // The half piece ends round at the centre: nothing below it.
    EXPECT_EQ(half.alpha(w / 2, h - 1), 0);
}

TEST(ShapeLibrary, QuarterTurnsTurnCounterClockwise) {
    const PixelImage up = ShapeLibrary::rasterise("route_half", 20, 30);
    const PixelImage left = ShapeLibrary::rasterise("route_half", 20, 30, 1);
    // The requested size is that of the upright shape, so 20 by 30 becomes 30 by 20. The top pixel
    // (10, 0) lands at (0, 9), on the left edge.
    ASSERT_EQ(left.width, 30);
    ASSERT_EQ(left.height, 20);
    // Turning (x, y) of the upright image a quarter counter-clockwise lands at (y, w - 1 - x).
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(up.alpha(x, y), left.alpha(y, 19 - x)) << x << "," << y;
    EXPECT_GT(left.alpha(0, 10), 200); // points left
}

TEST(ShapeLibrary, PanelCornersKeepTheirPixelRadiusAtAnySize) {
    // The number after the colon is the corner radius in pixels. The block of 14 by 14 compared
    // below holds the whole 12-pixel corner and a little of the straight edges.
    const PixelImage small = ShapeLibrary::rasterise("panel:12", 100, 50);
    const PixelImage large = ShapeLibrary::rasterise("panel:12", 300, 90);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(small.alpha(x, y), large.alpha(x, y)) << x << "," << y;
    EXPECT_EQ(large.alpha(150, 0), 255); // straight edge between the corners
}

TEST(ShapeLibrary, DrawsWhatIsRegisteredUnderItsNameWithTheNumberAfterTheColon) {
    // The name has to be free beforehand, or an older shape could satisfy the checks that follow.
    EXPECT_FALSE(ShapeLibrary::has("test_bar"));
    // The parameter is empty when the name has no number, and 1 is used then. The inner function
    // copies half because it runs after this one has returned.
    ShapeLibrary::Register("test_bar", [](const ShapeBox& box) {
        const float half = box.param.value_or(1) * 0.5f;
        return std::vector<ShapeLayer>{{[half](Vec2 p) { return std::abs(p.y) - half; }}};
    });
    ASSERT_TRUE(ShapeLibrary::has("test_bar:4"));
    // With 4 as the parameter, half is 2. Row 5 lies within 2 pixels of the middle, while row 1 is
    // about 3.5 away.
    const PixelImage bar = ShapeLibrary::rasterise("test_bar:4", 10, 10);
    EXPECT_EQ(bar.at(5, 5)[3], 255) << "inside the 4-pixel bar";
    EXPECT_EQ(bar.at(5, 1)[3], 0) << "outside it";
    EXPECT_THROW(ShapeLibrary::rasterise("test_nothing", 10, 10), std::invalid_argument);
}

TEST(ShapeLibrary, NamesWithAndWithoutParameters) {
    EXPECT_TRUE(ShapeLibrary::has("panel"));
    EXPECT_TRUE(ShapeLibrary::has("panel:24"));
    EXPECT_TRUE(ShapeLibrary::has("ring:3.5"));
    // A known name is not enough: text or a negative number after the colon makes the whole name
    // invalid, while a fraction such as 3.5 is accepted.
    EXPECT_FALSE(ShapeLibrary::has("panel:abc"));
    EXPECT_FALSE(ShapeLibrary::has("panel:-2"));
    EXPECT_FALSE(ShapeLibrary::has("nothing"));
    // An unknown name throws instead of giving an empty image.
    EXPECT_THROW(ShapeLibrary::rasterise("nothing", 10, 10), std::invalid_argument);
}

TEST(ShapeLibrary, GlowFadesFromItsCentre) {
    const PixelImage glow = ShapeLibrary::rasterise("glow", 40, 40);
    EXPECT_GT(glow.alpha(20, 20), 240);
    // Samples at 0, 8 and 16 pixels from the centre must fall strictly, and the corner, about 28
    // away, must be clear.
    EXPECT_GT(glow.alpha(20, 20), glow.alpha(28, 20));
    EXPECT_GT(glow.alpha(28, 20), glow.alpha(36, 20));
    EXPECT_EQ(glow.alpha(0, 0), 0);
}

} // namespace
