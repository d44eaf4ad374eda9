// The stand-ins' on-screen layer: drawn and touched above everything the game shows, first to
// hear back, and reported like any other control.

#include "sdk/overlay/Overlay.h"
#include "engine/App.h"
#include "engine/Node.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/script/StateReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/overlay/OverlayPanel.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
namespace B = Ui::UiBuilder;

// Each test gets a fresh app showing one scene whose full-screen button counts the touches that
// reach the game. A test opens panels over it and tells from gameClicks whether a touch was kept
// or let through.
class OverlayTest : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.f / 30;

    void SetUp() override {
        // The game's front-most layer: a button over the whole screen at the fade's order.
        app.registerScene("Game", [this] {
            auto& canvas = B::canvas(nullptr, "Fade", 1000);
            auto& button = B::button(canvas.node(), "GameBt", Sprite{"panel"}, {1080, 1920});
            button.onClick.add([this] { ++gameClicks; });
        });
        app.loadScene("Game");
        app.frame(frameTime);
    }
    // Press and release are reported in separate frames, so the app handles one before the other
    // arrives. The point is in screen pixels with y counted upward from the bottom edge.
    void tapAt(Vec2 point) {
        app.input().report(1, point, TouchPhase::Began);
        app.frame(frameTime);
        app.input().report(1, point, TouchPhase::Ended);
        app.frame(frameTime);
    }
    // The result points into the list, so the list must outlive it; null means that no item has
    // the name. Every item looked at must have a "name" field.
    static const nlohmann::json* named(const nlohmann::json& list, const std::string& name) {
        for (const auto& item : list)
            if (item["name"] == name) return &item;
        return nullptr;
    }

    // Declared before the app, which is built on it, so that it is also destroyed after the app.
    HeadlessBackend backend; // 540 x 960
    App app{backend};
    int gameClicks = 0;
};

TEST_F(OverlayTest, AFullScreenPanelTakesEveryTouchAndDrawsLastUntilItCloses) {
    Sdk::OverlayPanel& panel = Sdk::Overlay::OpenFullScreen("TestAd", Color{0.1f, 0.1f, 0.1f, 1});
    int closes = 0;
    panel.AddButton("CloseBt", "Close", {200, 100}, {0, -600}, Color{0.8f, 0.2f, 0.2f, 1}, [&] { ++closes; });
    app.frame(frameTime);
    EXPECT_TRUE(Sdk::Overlay::IsCovering());

    // The middle of the screen, where the game's button would take the touch if the panel let it
    // through.
    tapAt({270, 480});
    EXPECT_EQ(gameClicks, 0) << "the game's button under the panel got the touch";
    const auto& drawn = app.lastFrame().commands;
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().text, "Close") << "the panel's button label is not drawn last";

    // The close button, found through the state report as a script would find it.
    const auto state = StateReport::collect(app);
    // The state is kept in a variable above because this pointer leads into it.
    const auto* close = named(state["buttons"], "CloseBt");
    ASSERT_NE(close, nullptr) << state["buttons"].dump();
    EXPECT_EQ((*close)["enabled"], true);
    const auto& r = (*close)["rect"];
    // The report measures from the top edge and touches from the bottom, so the centre's y is
    // flipped. A rect with y 700 and height 50 has its centre 725 pixels down, which is tapped at
    // 960 - 725 = 235.
    tapAt({r[0].get<float>() + r[2].get<float>() / 2, 960 - (r[1].get<float>() + r[3].get<float>() / 2)});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(gameClicks, 0);

    panel.Close();
    // Asked before another frame runs: a closed panel stops covering at once.
    EXPECT_FALSE(Sdk::Overlay::IsCovering());
    app.frame(frameTime);
    tapAt({270, 480});
    EXPECT_EQ(gameClicks, 1) << "touches reach the game again once the panel is gone";
}

TEST_F(OverlayTest, AStripTakesOnlyTheTouchesOnItsOwnPixels) {
    // 510 x 90 pixels, 15 above the bottom edge.
    Sdk::OverlayPanel& strip = Sdk::Overlay::OpenStrip("Banner", Rect{15, 15, 510, 90}, Color{1, 1, 1, 1});
    app.frame(frameTime);
    const Rect onScreen = strip.Content().getComponent<Ui::RectTransform>()->screenRect();
    EXPECT_NEAR(onScreen.x, 15, 0.5f);
    EXPECT_NEAR(onScreen.y, 15, 0.5f);
    EXPECT_NEAR(onScreen.w, 510, 0.5f);
    EXPECT_NEAR(onScreen.h, 90, 0.5f);
    EXPECT_FALSE(Sdk::Overlay::IsCovering());

    // The strip spans y 15 to 105, so 60 is its middle; the second tap, at 480, is well above it.
    tapAt({270, 60});
    EXPECT_EQ(gameClicks, 0) << "a tap on the strip is the strip's";
    tapAt({270, 480});
    EXPECT_EQ(gameClicks, 1) << "a tap beside the strip is the game's";
}

TEST_F(OverlayTest, BackGoesToTheFrontMostPanelThatAnswersIt) {
    int stripBacks = 0, adBacks = 0;
    Sdk::OverlayPanel& strip = Sdk::Overlay::OpenStrip("Banner", Rect{0, 0, 540, 50}, Color{});
    EXPECT_FALSE(Sdk::Overlay::Back()) << "a strip that does not answer back lets it through";

    strip.OnBack = [&] { ++stripBacks; };
    Sdk::OverlayPanel& ad = Sdk::Overlay::OpenFullScreen("TestAd", Color{});
    // The panel has no handler yet, but Back still returns true, so the strip's handler below it
    // is not called.
    EXPECT_TRUE(Sdk::Overlay::Back()) << "a covering panel keeps back from what it covers";
    EXPECT_EQ(stripBacks, 0);

    // The handler closes its own panel while it is still running, and the next Back comes without
    // a frame in between, so the closed panel must be passed over at once.
    ad.OnBack = [&] {
        ++adBacks;
        ad.Close();
    };
    EXPECT_TRUE(Sdk::Overlay::Back());
    EXPECT_EQ(adBacks, 1);
    EXPECT_TRUE(Sdk::Overlay::Back()) << "the closed panel no longer answers; the one under it does";
    EXPECT_EQ(adBacks, 1);
    EXPECT_EQ(stripBacks, 1);

    // A strip that came later still lies under a covering panel, so back is the covering one's.
    Sdk::OverlayPanel& cover = Sdk::Overlay::OpenFullScreen("Leaderboard", Color{});
    int coverBacks = 0;
    cover.OnBack = [&] { ++coverBacks; };
    // The strip is newer than the cover and has a handler, so choosing by age alone would raise
    // stripBacks to 2.
    Sdk::Overlay::OpenStrip("Notice", Rect{0, 0, 540, 50}, Color{}).OnBack = [&] { ++stripBacks; };
    EXPECT_TRUE(Sdk::Overlay::Back());
    EXPECT_EQ(coverBacks, 1);
    EXPECT_EQ(stripBacks, 1);
}

TEST_F(OverlayTest, PanelsOutliveSceneChangesAndNewerOnesDrawInFront) {
    Sdk::OverlayPanel& first = Sdk::Overlay::OpenFullScreen("First", Color{});
    Sdk::OverlayPanel& second = Sdk::Overlay::OpenFullScreen("Second", Color{});
    // Panels are compared by the sorting order of their canvas; a higher one draws in front. The
    // game's layer in this fixture uses 1000.
    const auto order = [](Sdk::OverlayPanel& p) { return p.node().getComponent<Ui::Canvas>()->sortingOrder; };
    EXPECT_GT(order(first), 1000) << "above the scene fade";
    EXPECT_GT(order(second), order(first));

    Sdk::OverlayPanel& banner = Sdk::Overlay::OpenStrip("Banner", Rect{0, 0, 540, 50}, Color{});
    EXPECT_GT(order(banner), 1000);
    EXPECT_LT(order(banner), order(first)) << "a strip opened later still draws under a covering panel";

    // A handle can be tested after the panel is gone, whereas the plain reference would then be
    // left dangling.
    const auto firstHandle = first.handle<Sdk::OverlayPanel>();
    app.loadScene("Game");
    app.frame(frameTime);
    EXPECT_TRUE(firstHandle) << "a scene change took the panel away";
    EXPECT_TRUE(Sdk::Overlay::IsCovering());
}

} // namespace

namespace {

// A layout kept above a banner: the canvas leaves the strip free and scales to what is left.
TEST_F(OverlayTest, ACanvasWithABottomInsetLaysOutAboveTheStrip) {
    Sdk::OverlayPanel& banner = Sdk::Overlay::OpenStrip("Banner", Rect{15, 15, 510, 90}, Color{});
    // The strip starts 15 pixels up and is 90 high, so the inset reaches its top edge at 105 and
    // includes the gap beneath it.
    EXPECT_EQ(Sdk::Overlay::BottomInset(), 105);
    auto& canvas = B::canvas(nullptr, "Screen", 1500); // over the fixture's full-screen button
    canvas.bottomInset = Sdk::Overlay::BottomInset();
    auto& content = B::fill(canvas.node(), "Content");
    int clicks = 0;
    auto& bottomButton = B::button(content.node(), "BottomBt", Sprite{"panel"}, {1080, 100});
    // Anchored to the bottom edge of the content, the place where a layout that ignored the inset
    // would slip under the strip.
    B::anchor(*bottomButton.node().getComponent<Ui::RectTransform>(), {0.5f, 0});
    bottomButton.onClick.add([&] { ++clicks; });
    app.frame(frameTime);

    const Rect r = content.screenRect();
    EXPECT_NEAR(r.y, 105, 0.5f);
    EXPECT_NEAR(r.h, 960 - 105, 0.5f);
    // The scale is 855 / 1920, about 0.445, where the whole height of 960 would give 0.5.
    EXPECT_NEAR(canvas.scaleFactor(), (960.f - 105) / 1920, 1e-4f) << "scaled to the height above the strip";
    const Rect b = bottomButton.node().getComponent<Ui::RectTransform>()->screenRect();
    EXPECT_GE(b.y, 105 - 0.5f) << "the bottom of the layout lies on the strip";
    tapAt(b.center());
    EXPECT_EQ(clicks, 1);

    banner.Close();
    app.frame(frameTime);
    EXPECT_EQ(Sdk::Overlay::BottomInset(), 0);
}

// A window resized under a banner: the strip keeps its share of the screen, and the inset the
// app keeps free follows it, so no control slips under the strip.
TEST_F(OverlayTest, TheBottomInsetFollowsTheStripWhenTheScreenIsResized) {
    Sdk::OverlayPanel& banner = Sdk::Overlay::OpenStrip("Banner", Rect{15, 15, 510, 90}, Color{});
    // One size is taller than the starting 540 x 960 and the other is wider than it is high. The
    // expected inset comes from the strip's measured top edge, because its pixels change with the
    // screen.
    for (const Vec2 size : {Vec2{540, 1380}, Vec2{800, 600}}) {
        backend.setScreenSize(size);
        app.frame(frameTime);
        const Rect strip = banner.Content().getComponent<Ui::RectTransform>()->screenRect();
        EXPECT_NEAR(Sdk::Overlay::BottomInset(), strip.y + strip.h, 0.5f) << size.x << " x " << size.y;
    }
}

} // namespace
