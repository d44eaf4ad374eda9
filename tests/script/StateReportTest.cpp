// What a script's `state` command reports: the engine's view of the visible controls and
// texts, plus whatever the game registers.

#include "engine/script/StateReport.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
namespace B = Ui::UiBuilder;

class StateReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Positions are offsets from the parent's centre with y pointing up, unless anchored
        // otherwise, while the report measures from the screen's top left with y pointing down.
        // Later siblings are drawn over earlier ones, so the order in which the controls are added
        // decides what covers what.
        app.registerScene("Test", [] {
            auto& canvas = B::canvas(nullptr, "Canvas", 0);
            canvas.referenceResolution = {540, 960}; // one reference pixel per screen pixel
            auto& play = B::button(canvas.node(), "PlayBt", Sprite{"panel", {100, 100}}, {200, 100});
            // The rectangle expected later, 10, 20, holds only if this call moves the pivot to the
            // corner as well; with a centred pivot the 200 by 100 button would start at -90, -30.
            B::anchor(*play.node().getComponent<Ui::RectTransform>(), {0, 1}); // top-left corner
            play.node().getComponent<Ui::RectTransform>()->anchoredPosition = {10, -20};
            B::button(canvas.node(), "LockedBt", Sprite{"panel", {100, 100}}, {50, 50}).interactable = false;
            // The toggle spans 240 to 300 across and 450 to 510 down, which takes in the whole of
            // LockedBt, added before it. LockedBt is still expected in the report, so this round
            // control does not count as a cover.
            B::toggle(canvas.node(), "SoundTg", Sprite{"circle", {100, 100}}, {60, 60}).setIsOn(true);
            B::text(canvas.node(), "Caption", "Level 1 - 1", 30, {300, 40});
            B::button(canvas.node(), "HiddenBt", Sprite{"panel", {100, 100}}, {50, 50})
                .node()
                .setActive(false);
            // Off the screen, and inside a clipping viewport but outside its window: both unseen.
            B::button(canvas.node(), "OffscreenBt", Sprite{"panel", {100, 100}}, {50, 50})
                .node()
                .getComponent<Ui::RectTransform>()
                ->anchoredPosition = {700, 0};
            // The viewport spans 220 to 320 across. ClippedBt sits 150 to the right of its centre,
            // at 395 to 445, which is on the screen, so only the mask can make it unseen.
            auto& viewport = B::rect(canvas.node(), "Viewport", {100, 100}, {0, -300});
            viewport.node().addComponent<Ui::RectMask>();
            B::button(viewport.node(), "ClippedBt", Sprite{"panel", {100, 100}}, {50, 50})
                .node()
                .getComponent<Ui::RectTransform>()
                ->anchoredPosition = {150, 0};
            // A card with a caption and an icon on it, then an opaque sheet over the lower half of
            // the screen that hides a button and a caption whole and a star only in part.
            auto& card = B::image(canvas.node(), "Card", Sprite{"panel:8", {100, 100}}, {300, 100});
            card.node().getComponent<Ui::RectTransform>()->anchoredPosition = {0, 300};
            B::text(card.node(), "Title", "On the card", 30, {200, 40});
            B::image(card.node(), "Bulb", Sprite{"bulb", {40, 40}}, {40, 40})
                .node()
                .getComponent<Ui::RectTransform>()
                ->anchoredPosition = {120, 0};
            B::button(canvas.node(), "UnderBt", Sprite{"panel", {100, 100}}, {50, 50})
                .node()
                .getComponent<Ui::RectTransform>()
                ->anchoredPosition = {0, -300};
            B::text(canvas.node(), "Under", "Hidden", 30, {200, 40})
                .node()
                .getComponent<Ui::RectTransform>()
                ->anchoredPosition = {0, -360};
            // The star's centre is at 270, 500, so it spans 480 to 520 down and the sheet, which
            // starts at 500, hides just its lower half.
            B::image(canvas.node(), "HalfStar", Sprite{"star", {40, 40}}, {40, 40})
                .node()
                .getComponent<Ui::RectTransform>()
                ->anchoredPosition = {0, -20};
            // Centred 250 below the middle and 460 tall, the sheet covers 500 to 960 down over the
            // full width. It has to be added last to lie over the others. The caption ends at 500,
            // exactly where the sheet begins, and stays clear of it.
            auto& sheet = B::image(canvas.node(), "Sheet", {}, {540, 460});
            sheet.node().getComponent<Ui::RectTransform>()->anchoredPosition = {0, -250};
        });
        app.loadScene("Test");
        // One frame is run so that the scene is up and laid out before a test collects its state.
        app.frame(1.f / 30);
    }
    // Reporters are registered with StateReport itself and not with the fixture's App, so they
    // would outlive the test and add their facts to the next one's report.
    void TearDown() override {
        for (int id : reporters)
            StateReport::remove(id);
    }
    // Returns the first entry with that name, or null when there is none. The pointer leads into
    // the list passed in, so the collected state must be kept in a variable for as long as the
    // result is used.
    static const Engine::Json::Value* named(const Engine::Json::Value& list, const std::string& name) {
        for (const auto& item : list)
            if (item["name"] == name) return &item;
        return nullptr;
    }

    // Must be declared before the App, which is constructed from it; members are destroyed in
    // reverse order, so the backend also outlasts the App.
    HeadlessBackend backend{{540, 960}};
    App app{backend};
    std::vector<int> reporters;
};

TEST_F(StateReportTest, VisibleControlsWithTheirStateAndTopLeftRectangles) {
    const auto state = StateReport::collect(app);
    EXPECT_EQ(state["scene"], "Test");
    EXPECT_EQ(state["screen"], Engine::Json::Value({540, 960}));
    const auto& buttons = state["buttons"];
    const auto* play = named(buttons, "PlayBt");
    ASSERT_NE(play, nullptr) << buttons.dump();
    EXPECT_EQ((*play)["enabled"], true);
    EXPECT_EQ((*play)["rect"], Engine::Json::Value({10, 20, 200, 100}));
    EXPECT_EQ((*named(buttons, "LockedBt"))["enabled"], false);
    EXPECT_EQ((*named(buttons, "SoundTg"))["kind"], "toggle");
    EXPECT_EQ((*named(buttons, "SoundTg"))["isOn"], true);
    EXPECT_EQ(named(buttons, "HiddenBt"), nullptr);
    EXPECT_EQ(named(buttons, "OffscreenBt"), nullptr);
    EXPECT_EQ(named(buttons, "ClippedBt"), nullptr);
    // The three are PlayBt, LockedBt and SoundTg. A disabled button is still listed, with
    // "enabled" false; being inactive, off the screen, clipped or covered is what leaves a control
    // out.
    EXPECT_EQ(buttons.size(), 3u) << "each control once, though it has several graphics";
    const auto* caption = named(state["texts"], "Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ((*caption)["text"], "Level 1 - 1");
    // Centred on the screen: (540 - 300) / 2 is 120 and (960 - 40) / 2 is 460.
    EXPECT_EQ((*caption)["rect"], Engine::Json::Value({120, 460, 300, 40}));
}

TEST_F(StateReportTest, IconsTheirPanelsAndLayersAndNothingAnOpaquePanelCoversWhole) {
    const auto state = StateReport::collect(app);
    const auto* title = named(state["texts"], "Title");
    ASSERT_NE(title, nullptr);
    // The card's centre lies 300 above the middle, at 270, 180, so its 300 by 100 box starts at
    // 120, 130. The bulb, 120 to the right of that centre, starts at 390 - 20, 180 - 20.
    EXPECT_EQ((*title)["panel"], Engine::Json::Value({120, 130, 300, 100})) << "the card it is drawn on";
    EXPECT_EQ((*title)["layer"], 0);
    EXPECT_FALSE((*title).contains("ink")) << "the headless backend lays out no text";
    EXPECT_FALSE(named(state["texts"], "Caption")->contains("panel"));
    const auto* bulb = named(state["icons"], "Bulb");
    ASSERT_NE(bulb, nullptr) << state["icons"].dump();
    EXPECT_EQ((*bulb)["rect"], Engine::Json::Value({370, 160, 40, 40}));
    EXPECT_EQ((*bulb)["art"], "bulb");
    EXPECT_EQ(named(state["icons"], "Card"), nullptr) << "a panel is no icon";

    // UnderBt spans 755 to 805 down and the text 820 to 860, both wholly within the sheet's 500 to
    // 960.
    EXPECT_EQ(named(state["buttons"], "UnderBt"), nullptr);
    EXPECT_EQ(named(state["texts"], "Under"), nullptr);
    EXPECT_NE(named(state["icons"], "HalfStar"), nullptr) << "partly covered, still seen";
}

TEST_F(StateReportTest, ReportersAddTheGamesFactsAndOneFailingLeavesTheRest) {
    std::vector<std::string> errors;
    // The sink refers to the local vector, so the previous sink is put back straight after
    // collecting and before any assertion can leave the test.
    const auto previous = Log::setSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
    });
    reporters.push_back(StateReport::add([](Engine::Json::Value& s) { s["hintCount"] = 12; }));
    reporters.push_back(
        StateReport::add([](Engine::Json::Value&) { throw std::runtime_error("no controller"); }));
    // This one is taken out by hand before the state is collected, to show that removal works, so
    // its id is not kept for TearDown.
    const int removed = StateReport::add([](Engine::Json::Value& s) { s["stale"] = true; });
    StateReport::remove(removed);
    const auto state = StateReport::collect(app);
    Log::setSink(previous);
    EXPECT_EQ(state["hintCount"], 12);
    EXPECT_FALSE(state.contains("stale"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no controller"), std::string::npos);
}

} // namespace
