// The desktop backend drawing into an off-screen window with the software renderer: what lands
// on screen, read back pixel by pixel.

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRendererChoice.h"
#include "framework/Settings.h"
#include "screens/art/ScreenShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace Engine;

// The blue of 0.5 becomes 128 in an eight-bit channel, the exact value isBackground looks for.
// With no red in it, red also serves to tell drawn pixels from empty ones.
const Color kBackground{0, 0, 0.5f};

SdlOptions options(int w = 200, int h = 200) {
    SdlOptions o;
    o.dummyVideo = true;
    o.width = w;
    o.height = h;
    o.fontPath = Framework::Settings::GetResourcePath("FontPath");
    o.fontBoldPath = Framework::Settings::GetResourcePath("FontBoldPath");
    o.fontDisplayPath = Framework::Settings::GetResourcePath("FontDisplayPath");
    o.fontFallbackPath = Framework::Settings::GetResourcePath("FontFallbackPath");
    return o;
}

struct Pixel {
    int r, g, b;
};

class SdlBackendTest : public ::testing::Test {
protected:
    // Runs once, before the first backend of the suite is built: the audio driver has to be chosen
    // by then, and the shapes must be registered before a test can draw one by name.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Screens::ScreenShapes::Register();
    }

    // The pixels are read between rendering and presenting, because SDL does not promise that the
    // back buffer keeps its contents after a present. Calls within one test share the backend, so
    // a second call draws over the frame of the first.
    PixelImage draw(std::vector<DrawCommand> commands) {
        DrawList list;
        list.clearColor = kBackground;
        list.commands = std::move(commands);
        backend.render(list);
        PixelImage image = backend.readPixels();
        backend.present();
        return image;
    }
    static Pixel at(const PixelImage& image, int x, int y) {
        const uint8_t* p = image.at(x, y);
        return {p[0], p[1], p[2]};
    }
    static bool isBackground(const PixelImage& image, int x, int y) {
        const Pixel p = at(image, x, y);
        return p.r == 0 && p.g == 0 && p.b == 128;
    }

    // Built anew for each test, so no test starts with another's cached textures or last frame.
    SdlBackend backend{options()};
};

TEST_F(SdlBackendTest, ScreenIsTheWindowInPixels) {
    EXPECT_EQ(backend.screenSize(), Vec2(200, 200));
    EXPECT_FLOAT_EQ(backend.dpi(), 160); // the dummy display does not say: the setting holds
}

TEST_F(SdlBackendTest, TintedCellFillsItsBoxWithRoundedCorners) {
    // The same shape in another colour in the same frame keeps its own tint.
    const PixelImage image = draw({DrawCommand::makeSprite("cell", {100, 100}, {80, 80}, {1, 0, 0}),
                                   DrawCommand::makeSprite("cell", {20, 20}, {30, 30}, {0, 1, 0})});
    EXPECT_EQ(at(image, 20, 20).g, 255);
    EXPECT_EQ(at(image, 20, 20).r, 0);
    // The red box spans 60 to 140 both ways, so row 61 is just inside its upper edge and row 58
    // just outside.
    const Pixel centre = at(image, 100, 100);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    EXPECT_EQ(at(image, 100, 61).r, 255);      // edge middle: inside
    EXPECT_TRUE(isBackground(image, 60, 60));  // the very corner is rounded off
    EXPECT_TRUE(isBackground(image, 100, 58)); // just outside the box
}

TEST_F(SdlBackendTest, AlphaBlendsOverWhatIsBehind) {
    const PixelImage image = draw({DrawCommand::makeSprite("cell", {100, 100}, {80, 80}, {1, 1, 1, 0.5f})});
    const Pixel p = at(image, 100, 100);
    // Half of white over the background gives red 0.5 * 255, about 128, and blue 0.5 * 255 + 0.5 *
    // 128, about 191. The margin of 2 allows for rounding.
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_NEAR(p.b, 191, 2);
}

TEST_F(SdlBackendTest, QuarterTurnsPointTheHalfPiece) {
    // At 0 the half piece runs from the centre up; turned 90 degrees counter-clockwise, left.
    struct Case {
        float angle;
        int coveredX, coveredY, emptyX, emptyY;
    };
    // Each pair of points lies 35 pixels from the centre on opposite sides, within the 80-pixel
    // box. Checking that the far side is empty catches a piece that is turned the wrong way or
    // drawn whole.
    for (const Case& c : {Case{0, 100, 65, 100, 135}, Case{90, 65, 100, 135, 100},
                          Case{180, 100, 135, 100, 65}, Case{270, 135, 100, 65, 100}}) {
        const PixelImage image =
            draw({DrawCommand::makeSprite("route_half", {100, 100}, {80, 80}, Color::white(), c.angle)});
        EXPECT_EQ(at(image, c.coveredX, c.coveredY).r, 255) << c.angle;
        EXPECT_TRUE(isBackground(image, c.emptyX, c.emptyY)) << c.angle;
    }
}

TEST_F(SdlBackendTest, RoutePiecesOfNeighbouringCellsJoinWithoutASeam) {
    // Cells of a fractional pixel size, side by side, with a horizontal line through them.
    const float side = 37.3f;
    std::vector<DrawCommand> row;
    for (int i = 0; i < 4; ++i)
        row.push_back(DrawCommand::makeSprite("route_straight", {20 + side * float(i), 100}, {side, side},
                                              Color::white(), 90));
    const PixelImage image = draw(row);
    // The centres are at 20, 57.3, 94.6 and 131.9, so the cells meet at 38.65, 75.95 and 113.25,
    // none of them a whole pixel. The scan from 20 to 130 crosses all three joints, and even a
    // slightly blended pixel there would fall short of 255.
    for (int x = 20; x < int(20 + side * 3); ++x)
        ASSERT_EQ(at(image, x, 100).r, 255) << "gap at x " << x;
}

TEST_F(SdlBackendTest, ClipRectHidesWhatIsOutside) {
    DrawCommand c = DrawCommand::makeSprite("panel:4", {100, 100}, {100, 100}, {0, 1, 0});
    c.clipped = true;
    c.clip = {100, 0, 100, 200}; // the right half only
    const PixelImage image = draw({c});
    // The panel spans 50 to 150 across, so both points are on it, but only 110 is inside the clip,
    // which starts at 100.
    EXPECT_TRUE(isBackground(image, 90, 100));
    EXPECT_EQ(at(image, 110, 100).g, 255);
}

TEST_F(SdlBackendTest, RectsDrawPlainAndRotated) {
    DrawCommand flat;
    flat.kind = DrawCommand::Kind::Rect;
    flat.center = {50, 50};
    flat.size = {40, 20};
    flat.color = {1, 1, 0};
    DrawCommand turned = flat;
    turned.center = {150, 150};
    turned.angle = 90; // now 20 wide and 40 tall
    const PixelImage image = draw({flat, turned});
    // The flat one covers 30 to 70 across and 40 to 60 down, the turned one 140 to 160 across and
    // 130 to 170 down. Each pair of points would swap its results if width and height were
    // exchanged.
    EXPECT_EQ(at(image, 35, 50).r, 255);
    EXPECT_TRUE(isBackground(image, 50, 35));
    EXPECT_EQ(at(image, 150, 135).r, 255);
    EXPECT_TRUE(isBackground(image, 135, 150));
}

// Rows (and columns) of the image where text was drawn.
struct Ink {
    std::vector<int> rows;
    // The starting values lie beyond either end of the image, so the first pixel found sets both.
    // With nothing drawn, left stays greater than right and rows stays empty, which callers check
    // first.
    int left = 1 << 20, right = -1;
};

Ink ink(const PixelImage& image) {
    Ink found;
    for (int y = 0; y < image.height; ++y) {
        bool any = false;
        for (int x = 0; x < image.width; ++x) {
            // Red is 0 in the background and 255 in white text, so this keeps pixels at least
            // about half covered and leaves out the faint outer edge of the letters.
            if (image.at(x, y)[0] > 128) {
                any = true;
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x);
            }
        }
        // A row is added once however many pixels it holds, and from the top down, so front() is
        // the highest row with ink and back() the lowest.
        if (any) found.rows.push_back(y);
    }
    return found;
}

TEST_F(SdlBackendTest, TextBreaksAtNewlines) {
    const Ink lines = ink(
        draw({DrawCommand::makeText("You earned\n2 hints", {100, 100}, {200, 120}, 24, TextAlign::Center)}));
    ASSERT_FALSE(lines.rows.empty());
    // Counts the places where the row number jumps by more than one. Rows are taken across the
    // whole width, so the space under the dot of an i is filled by its taller neighbours and does
    // not count as a gap.
    int gaps = 0;
    for (size_t i = 1; i < lines.rows.size(); ++i)
        gaps += lines.rows[i] - lines.rows[i - 1] > 1;
    EXPECT_EQ(gaps, 1) << "two lines of text, one gap between them";
}

TEST_F(SdlBackendTest, TextSitsWhereItsAlignmentSays) {
    const Ink left = ink(draw({DrawCommand::makeText("Hi", {100, 100}, {180, 100}, 24, TextAlign::TopLeft)}));
    const Ink right =
        ink(draw({DrawCommand::makeText("Hi", {100, 100}, {180, 100}, 24, TextAlign::BottomRight)}));
    ASSERT_FALSE(left.rows.empty());
    ASSERT_FALSE(right.rows.empty());
    // The box spans 10 to 190 across and 50 to 150 down. The limits leave 10 pixels at the sides
    // and 20 above and below for the font's own margins.
    EXPECT_LT(left.left, 20);
    EXPECT_LT(left.rows.front(), 70);
    EXPECT_GT(right.right, 180);
    EXPECT_GT(right.rows.back(), 130);
}

TEST_F(SdlBackendTest, AMeasuredTextIsWhereItsPixelsAreAndCountsItsLines) {
    struct Case {
        const char* text;
        float boxWidth;
        int lines;
    };
    // The first two cases fit their width, so only the newline makes a second line. The last has
    // no newline and gets its three lines from wrapping at 120 pixels.
    for (const Case c : {Case{"Level 1 - 1", 190, 1}, Case{"You earned\n2 hints", 190, 2},
                         Case{"a caption too long for its box", 120, 3}}) {
        SCOPED_TRACE(c.text);
        DrawCommand text =
            DrawCommand::makeText(c.text, {100, 100}, {c.boxWidth, 160}, 20, TextAlign::Center);
        text.color = Color::white();
        const std::optional<TextExtent> extent = backend.measureText(text);
        ASSERT_TRUE(extent);
        EXPECT_EQ(extent->lines, c.lines);
        const Ink drawn = ink(draw({text}));
        ASSERT_FALSE(drawn.rows.empty());
        // The drawn pixels lie in the measured box, which holds nothing but them (anti-aliased
        // edges aside).
        EXPECT_NEAR(extent->box.x, drawn.left, 2);
        // A box ends one past its last pixel, hence the 1 taken off: x 10 with width 5 covers
        // columns 10 to 14.
        EXPECT_NEAR(extent->box.x + extent->box.w - 1, drawn.right, 2);
        EXPECT_NEAR(extent->box.y, drawn.rows.front(), 2);
        EXPECT_NEAR(extent->box.y + extent->box.h - 1, drawn.rows.back(), 2);
    }
    // An empty text has no extent at all, and the result is an empty optional, not a box of zero
    // size.
    EXPECT_FALSE(backend.measureText(DrawCommand::makeText("", {100, 100}, {100, 100}, 20)));
}

TEST_F(SdlBackendTest, UnknownShapesAndEmptyTextsDrawNothing) {
    const PixelImage image = draw({DrawCommand::makeSprite("no_such_shape", {100, 100}, {80, 80}),
                                   DrawCommand::makeText("", {100, 100}, {100, 100}, 24, TextAlign::Center)});
    EXPECT_TRUE(isBackground(image, 100, 100));
}

TEST_F(SdlBackendTest, TexturesAreCachedPerSize) {
    draw({DrawCommand::makeSprite("cell", {50, 50}, {40, 40}),
          DrawCommand::makeSprite("cell", {150, 50}, {40, 40})});
    EXPECT_EQ(backend.shapes().cache().size(), 1u);
    draw({DrawCommand::makeSprite("cell", {50, 50}, {41, 41})});
    EXPECT_EQ(backend.shapes().cache().size(), 2u) << "one off screen a moment is kept";
    for (uint64_t frame = 0; frame <= 2 * SdlTextureCache::KeepFrames; ++frame)
        draw({DrawCommand::makeSprite("cell", {50, 50}, {41, 41})});
    EXPECT_EQ(backend.shapes().cache().size(), 1u) << "one off screen for long is dropped";
}

// A panel is drawn at any size from one small texture, its corners kept and its middle
// repeated: pixel for pixel what the whole panel drawn turned half round (from a full-size
// mask, and the same shape) gives, translucent or opaque.
TEST_F(SdlBackendTest, APanelIsNineSlicedExactlyAndGrowsWithoutATexturePerSize) {
    const Color tint{0.9f, 0.5f, 0.2f, 0.8f};
    for (const Color colour : {tint, Color{0.9f, 0.5f, 0.2f}})
        for (const Vec2 size : {Vec2{150, 90}, Vec2{37, 121}, Vec2{180, 27}}) {
            const PixelImage sliced = draw({DrawCommand::makeSprite("panel:12", {100, 100}, size, colour)});
            const PixelImage whole =
                draw({DrawCommand::makeSprite("panel:12", {100, 100}, size, colour, 180)});
            EXPECT_EQ(sliced.rgba, whole.rgba) << size.x << " x " << size.y << ", alpha " << colour.a;
        }
    const size_t before = backend.shapes().cache().size();
    for (float height = 40; height < 190; height += 7)
        draw({DrawCommand::makeSprite("panel:12", {100, 100}, {150, height}, tint)});
    EXPECT_EQ(backend.shapes().cache().size(), before) << "a growing panel reuses its one texture";
}

// Frames that change one thing after another: grown by a hair, moved, turned, restyled, taken
// away, added.
struct FrameStep {
    const char* step;
    DrawList frame;
};

std::vector<FrameStep> changingFrames() {
    DrawCommand clippedPanel = DrawCommand::makeSprite("panel:4", {150, 150}, {80, 80}, {0, 1, 0});
    clippedPanel.clipped = true;
    clippedPanel.clip = {120, 100, 80, 100};
    DrawCommand shade;
    shade.kind = DrawCommand::Kind::Rect;
    shade.center = {100, 170};
    shade.size = {150, 30};
    shade.color = {0, 0, 0, 0.4f};
    const std::vector<DrawCommand> base = {
        DrawCommand::makeSprite("cell", {50, 50}, {60, 60}, {1, 0, 0}),
        DrawCommand::makeSprite("cell", {110, 50}, {60, 60}, {0.2f, 0.6f, 1, 0.6f}),
        DrawCommand::makeSprite("hand", {90, 110}, {70, 70}, Color::white(), 20),
        DrawCommand::makeText("Level 1", {100, 20}, {180, 30}, 20, TextAlign::Center, true),
        clippedPanel,
        shade};
    const auto with = [&](size_t i, auto change) {
        auto commands = base;
        change(commands[i]);
        return commands;
    };
    auto withoutSecond = base;
    withoutSecond.erase(withoutSecond.begin() + 1);
    auto withOneMore = base;
    withOneMore.push_back(DrawCommand::makeSprite("star", {170, 40}, {40, 40}, {1, 1, 0}));
    const struct {
        const char* step;
        std::vector<DrawCommand> commands;
        Color clear = kBackground;
    } steps[] = {
        {"first frame", base},
        {"the same again", base},
        // Its edges round to the same pixels: a pulse step that changes nothing on the screen.
        {"a cell grows by less than a pixel",
         with(0, [](DrawCommand& c) { c.size.x += 0.3f, c.size.y += 0.3f; })},
        {"a cell moves by a fraction of a pixel", with(0, [](DrawCommand& c) { c.center.x += 3.4f; })},
        {"a translucent cell moves by whole pixels over another",
         with(1, [](DrawCommand& c) { c.center.x -= 7, c.center.y += 6; })},
        {"the hand turns", with(2, [](DrawCommand& c) { c.angle = 33; })},
        {"a text changes", with(3, [](DrawCommand& c) { c.text = "Level 12"; })},
        {"a clipped panel changes colour", with(4,
                                                [](DrawCommand& c) {
                                                    c.color = {1, 0, 1};
                                                })},
        {"a command goes from the middle", withoutSecond},
        {"one is added at the end", withOneMore},
        {"the shade fades", with(5, [](DrawCommand& c) { c.color.a = 0.1f; })},
        {"the clear colour changes", base, Color{0.3f, 0.3f, 0.3f}},
    };
    std::vector<FrameStep> frames;
    for (const auto& step : steps) {
        DrawList frame;
        frame.clearColor = step.clear;
        frame.commands = step.commands;
        frames.push_back({step.step, std::move(frame)});
    }
    return frames;
}

// A frame is drawn only where it differs from the one before; what the window then holds must
// be exactly what drawing the frame whole gives.
TEST_F(SdlBackendTest, AFrameDrawnOverTheLastEqualsTheFrameDrawnWhole) {
    for (const auto& [step, frame] : changingFrames()) {
        backend.render(frame);
        const PixelImage drawnOver = backend.readPixels();
        backend.present();
        backend.invalidate();
        backend.render(frame);
        const PixelImage whole = backend.readPixels();
        backend.present();
        ASSERT_EQ(drawnOver.rgba, whole.rgba) << step;
    }
}

// Only the rectangles a frame changed are sent to the window, and they hold every pixel that
// changed: a pixel left out would stay stale on the screen.
TEST_F(SdlBackendTest, OnlyChangedRectanglesAreShownAndTheyCoverEveryChangedPixel) {
    const auto inside = [](const std::vector<SDL_Rect>& area, int x, int y) {
        const SDL_Point p{x, y};
        return std::any_of(area.begin(), area.end(),
                           [&p](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); });
    };
    const auto pixels = [](const std::vector<SDL_Rect>& area) {
        int sum = 0;
        for (const SDL_Rect& r : area)
            sum += r.w * r.h;
        return sum;
    };
    std::optional<PixelImage> before;
    for (const auto& [step, frame] : changingFrames()) {
        backend.render(frame);
        const PixelImage now = backend.readPixels();
        backend.present();
        const std::vector<SDL_Rect> shown = backend.shownArea();
        if (!before) {
            EXPECT_EQ(pixels(shown), 200 * 200) << "the first frame is shown whole";
        } else {
            int changed = 0;
            for (int y = 0; y < now.height; ++y)
                for (int x = 0; x < now.width; ++x)
                    if (std::memcmp(now.at(x, y), before->at(x, y), 4) != 0) {
                        ++changed;
                        ASSERT_TRUE(inside(shown, x, y))
                            << step << ": pixel " << x << ", " << y << " not sent";
                    }
            if (changed == 0) {
                EXPECT_TRUE(shown.empty()) << step << ": nothing changed, nothing is sent";
            }
        }
        if (std::string(step) == "the hand turns") {
            EXPECT_LT(pixels(shown), 200 * 200 / 2) << "a small change is sent small";
        }
        before = now;
    }
    backend.invalidate();
    backend.render(changingFrames().back().frame);
    backend.present();
    EXPECT_EQ(pixels(backend.shownArea()), 200 * 200) << "a window that lost its picture gets it whole";
}

// A command that comes again frame after frame lands where it did without being placed anew; its
// texture must still be there, long after the cache would drop one not drawn, when something
// over it changes.
TEST_F(SdlBackendTest, WhatStaysOnScreenKeepsItsTextureThroughTheFrames) {
    const std::vector<DrawCommand> still = {DrawCommand::makeSprite("cell", {50, 50}, {60, 60}, {1, 0, 0}),
                                            DrawCommand::makeText("Level 1", {100, 150}, {180, 30}, 20)};
    for (uint64_t i = 0; i < 2 * SdlTextureCache::KeepFrames + 1; ++i)
        draw(still);
    auto changed = still;
    changed.push_back(DrawCommand::makeSprite("star", {70, 70}, {40, 40}, {1, 1, 0}));
    changed.push_back(DrawCommand::makeSprite("star", {100, 150}, {20, 20}, {0, 1, 0}));
    const PixelImage drawnOver = draw(changed);
    backend.invalidate();
    EXPECT_EQ(drawnOver.rgba, draw(changed).rgba);
}

// A hand moving over translucent layers, under a panel, once a layer under it has grown in,
// while a far icon pulses and, for a while, a cell under it changes colour: each frame drawn over the last
// (the layers under the hand restored from what was kept of them) must be what drawing it whole gives.
TEST_F(SdlBackendTest, AMovingSpriteOverKeptLayersDrawsWhatTheWholeFrameDoes) {
    DrawCommand panel = DrawCommand::makeSprite("panel:4", {100, 60}, {90, 40}, {1, 1, 1, 0.7f});
    panel.clipped = true;
    panel.clip = {40, 30, 100, 40};
    std::vector<DrawCommand> base = {
        DrawCommand::makeSprite("cell", {70, 70}, {60, 60}, {0.55f, 0.58f, 0.66f, 0.35f}),
        DrawCommand::makeSprite("cell", {130, 70}, {60, 60}, {0.9f, 0.1f, 0.4f}),
        DrawCommand::makeSprite("hint", {70, 70}, {26, 26}, {0.9f, 0.1f, 0.4f, 0.4f}),
        DrawCommand::makeSprite("hint_link", {100, 70}, {76, 10}, {0.9f, 0.1f, 0.4f, 0.4f}),
        DrawCommand::makeSprite("hand", {70, 90}, {30, 30}),
        panel,
        DrawCommand::makeSprite("star", {170, 180}, {20, 20}, {1, 1, 0})};
    const size_t hand = 4;
    std::vector<DrawList> frames;
    for (int step = 0; step < 40; ++step) {
        DrawList frame;
        frame.clearColor = kBackground;
        frame.commands = base;
        // First a hint link under the hand grows in, as the path is revealed.
        frame.commands[3].size.x = 40 + 9 * float(std::min(step, 4));
        // To and fro, as the tutorial hand goes round its path.
        const float along = float(std::abs(step % 16 - 8));
        frame.commands[hand].center = {70 + 4 * along, 80 + 2 * along};
        if (step % 10 < 3) frame.commands.back().size = {20 + float(step % 10), 20 + float(step % 10)};
        if (step >= 20 && step < 23) frame.commands[0].color.a = 0.5f;
        frames.push_back(frame);
    }
    std::vector<PixelImage> drawnOver;
    int restored = 0;
    for (const DrawList& frame : frames) {
        backend.render(frame);
        drawnOver.push_back(backend.readPixels());
        backend.present();
        restored += backend.backdrop() && backend.backdrop()->count() == hand &&
                    backend.backdrop()->covers(backend.shownArea().front());
    }
    EXPECT_GT(restored, 20) << "the layers under the hand were kept";
    for (size_t i = 0; i < frames.size(); ++i) {
        backend.invalidate();
        backend.render(frames[i]);
        ASSERT_EQ(drawnOver[i].rgba, backend.readPixels().rgba) << "frame " << i;
        backend.present();
    }
}

TEST_F(SdlBackendTest, AStillFrameIsDrawnWholeAgainOnceTheWindowLostItsPicture) {
    const std::vector<DrawCommand> still = {DrawCommand::makeSprite("cell", {50, 50}, {60, 60}, {1, 0, 0})};
    const PixelImage drawn = draw(still);
    // Resized and back between two frames: the window's surface is new, its size is not.
    SDL_SetWindowSize(backend.window(), 220, 200);
    SDL_SetWindowSize(backend.window(), 200, 200);
    // Lets SDL take in the window changes before the next draw. That draw gets the same commands
    // at the same size, so comparing frames alone would find nothing to redraw.
    SDL_PumpEvents();
    EXPECT_EQ(draw(still).rgba, drawn.rgba);
}

TEST(SdlRendererChoice, SoftwareWithoutAGpuOrADisplayElseWhatWasAsked) {
    using C = SdlRendererChoice;
    // The dummy display overrides any request, even with a GPU. Otherwise "auto" and an empty
    // request depend on the GPU, while a named renderer is passed on as it is, GPU or not,
    // including names such as "opengl" that the class has no constant for.
    const struct {
        const char* request;
        bool dummy, gpu;
        const char* expected;
    } cases[] = {{"auto", false, true, C::Accelerated},
                 {"auto", false, false, C::Software},
                 {"", false, false, C::Software},
                 {"software", false, true, C::Software},
                 {"accelerated", false, false, C::Accelerated},
                 {"opengl", false, false, "opengl"},
                 {"accelerated", true, true, C::Software},
                 {"auto", true, true, C::Software}};
    for (const auto& c : cases)
        EXPECT_EQ(C::resolve(c.request, c.dummy, c.gpu), c.expected)
            << c.request << (c.dummy ? " dummy" : "") << (c.gpu ? " gpu" : "");
}

TEST(SdlBackendFonts, MissingFontIsAClearErrorNamingTheSetting) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Starts from options that work and spoils only the bold font, so the error can come from
    // nothing else and must name that setting along with the path.
    SdlOptions o = options();
    o.fontBoldPath = "/nonexistent/font.ttf";
    try {
        SdlBackend backend(o);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("FontBoldPath"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos) << e.what();
    }
}

// SDL starts with no compose table and no D-Bus autolaunch; programs opened afterwards see the
// user's environment as it was.
TEST(SdlBackendStart, LeavesTheEnvironmentAsItWas) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* names[] = {"XCOMPOSEFILE", "DBUS_SESSION_BUS_ADDRESS"};
    for (const char* given : {static_cast<const char*>(nullptr), "unix:path=/run/user/1000/bus"}) {
        for (const char* name : names)
            given ? setenv(name, given, 1) : unsetenv(name);
        { SdlBackend backend(options()); }
        for (const char* name : names) {
            const char* now = std::getenv(name);
            EXPECT_EQ(now ? std::string(now) : "(unset)", given ? given : "(unset)") << name;
        }
    }
    for (const char* name : names)
        unsetenv(name);
}

} // namespace

namespace {

const std::string georgian = "\xe1\x83\x90\xe1\x83\x91"; // not in the screen face

Engine::DrawCommand textCommand(const std::string& text) {
    Engine::DrawCommand c;
    c.kind = Engine::DrawCommand::Kind::Text;
    c.text = text;
    c.fontSize = 40;
    c.center = {100, 100};
    c.size = {200, 100};
    c.color = Engine::Color::white();
    return c;
}

std::optional<Engine::TextExtent> measured(const Engine::SdlOptions& o, const std::string& text) {
    Engine::SdlBackend backend(o);
    return backend.measureText(textCommand(text));
}

Engine::PixelImage drawn(Engine::SdlBackend& backend, const Engine::DrawList& frame) {
    backend.render(frame);
    Engine::PixelImage image = backend.readPixels();
    backend.present();
    return image;
}

TEST(SdlBackendFonts, ALetterTheFaceLacksIsDrawnInTheFallbackFace) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::SdlOptions inFallback = options();
    inFallback.fontPath = inFallback.fontFallbackPath;
    Engine::SdlOptions without = options();
    without.fontFallbackPath = "";
    const auto expected = measured(inFallback, georgian);
    const auto drawn = measured(options(), georgian), unhelped = measured(without, georgian);
    ASSERT_TRUE(expected && drawn && unhelped);
    EXPECT_EQ(drawn->box.w, expected->box.w);
    EXPECT_EQ(drawn->box.h, expected->box.h);
    EXPECT_NE(unhelped->box.w, expected->box.w) << "the screen face draws these letters itself";
    EXPECT_EQ(measured(options(), "Level 1")->box.w, measured(without, "Level 1")->box.w)
        << "a text the face holds keeps its face";
}

// In the browser the fallback face comes after the first frame: a text laid before keeps its own
// face until then, and is laid again, measured and drawn, once it is there.
TEST(SdlBackendFonts, ATextLaidBeforeTheFallbackCameIsLaidAgainInIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::DrawList frame;
    frame.commands = {textCommand(georgian)};
    struct Look {
        Engine::PixelImage image;
        float width;
    };
    const auto look = [&frame](Engine::SdlBackend& backend) {
        return Look{drawn(backend, frame), backend.measureText(frame.commands[0])->box.w};
    };
    Engine::SdlOptions without = options();
    without.fontFallbackPath = "";
    const Look ownFace = [&] {
        Engine::SdlBackend backend(without);
        return look(backend);
    }();
    const Look fallback = [&] {
        Engine::SdlBackend backend(options());
        return look(backend);
    }();
    ASSERT_NE(ownFace.width, fallback.width);

    bool arriving = true;
    Engine::SdlOptions late = options();
    late.fallbackArriving = [&arriving] { return arriving; };
    Engine::SdlBackend backend(late);
    const Look before = look(backend);
    EXPECT_TRUE(before.image.rgba == ownFace.image.rgba);
    EXPECT_EQ(before.width, ownFace.width);
    arriving = false;
    const Look after = look(backend);
    EXPECT_TRUE(after.image.rgba == fallback.image.rgba) << "the same frame is drawn again";
    EXPECT_EQ(after.width, fallback.width);
}

} // namespace
