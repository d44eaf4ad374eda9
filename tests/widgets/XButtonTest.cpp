/*
 * Checks that a tap travels from the touch input through a toolkit Button to its XButton, which
 * runs the OnClicked handlers and then plays a sound. The shared make() builds a button with its
 * image and label at a place of its own, so one tap cannot hit two buttons. Tests about an
 * incomplete layout or a widget on another node build theirs by hand.
 */
#include "screens/widgets/XButton.h"
#include "tests/widgets/WidgetFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Engine::Ui::UiBuilder::button;
using Screens::XButton;

namespace {

class XButtonTest : public WidgetFixture {
protected:
    // Called without an audioId, the button is expected to play "click".
    XButton& make(const std::string& audioId = "") {
        auto& toolkit = button(*canvas, "Bt", Engine::Sprite{"panel:20"}, {150, 150});
        toolkit.node().getComponent<Engine::Ui::RectTransform>()->anchoredPosition = nextPlace();
        auto& label = Engine::Ui::UiBuilder::text(toolkit.node(), "Label", "", 30, {150, 50});
        return *toolkit.node().addComponent<XButton>(
            XButton::Layout{&toolkit, toolkit.node().getComponent<Engine::Ui::Image>(), &label, audioId});
    }
};

TEST_F(XButtonTest, TapRunsHandlersInOrderThenClicks) {
    XButton& bt = make();
    std::vector<std::string> heard;
    bt.OnClicked.add([&](XButton& b) {
        EXPECT_EQ(&b, &bt);
        // The number of sounds is noted while the handler runs; 0 here and one click afterwards
        // prove that the sound follows the handlers.
        heard.push_back("first, sounds so far: " + std::to_string(played().size()));
    });
    bt.OnClicked.add([&](XButton&) { heard.push_back("second"); });
    tap(bt.node());
    EXPECT_EQ(heard, (Strings{"first, sounds so far: 0", "second"}));
    EXPECT_EQ(played(), Strings{"click"});
}

TEST_F(XButtonTest, OwnSoundReplacesTheClick) {
    XButton& bt = make("hint");
    tap(bt.node());
    EXPECT_EQ(played(), Strings{"hint"});
}

TEST_F(XButtonTest, DisabledButtonIgnoresTapsUntilEnabledAgain) {
    XButton& bt = make();
    int clicks = 0;
    bt.OnClicked.add([&](XButton&) { ++clicks; });
    bt.SetEnable(false);
    EXPECT_FALSE(bt.node().getComponent<Engine::Ui::Button>()->interactable);
    tap(bt.node());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(played().empty());

    bt.SetEnable(true);
    tap(bt.node());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(played(), Strings{"click"});
}

TEST_F(XButtonTest, DisabledWithoutAToolkitButtonInTheLayoutStillIgnoresTaps) {
    // The tap source is found on the widget's own node; Enable has no control to dim.
    auto& toolkit = button(*canvas, "Bare", Engine::Sprite{"panel:20"}, {150, 150});
    // No Layout is passed, so the widget has to find the Button on its own node, and
    // SetEnable(false) must stop the tap without a control to switch off.
    auto* bt = toolkit.node().addComponent<XButton>();
    int clicks = 0;
    bt->OnClicked.add([&](XButton&) { ++clicks; });
    bt->SetEnable(false);
    tap(bt->node());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(played().empty());
}

TEST_F(XButtonTest, PressWithoutReleaseDoesNothing) {
    XButton& bt = make();
    int clicks = 0;
    bt.OnClicked.add([&](XButton&) { ++clicks; });
    // Only the start of the touch is reported, and the five further frames show that holding the
    // finger down does not count as a tap.
    press(bt.node());
    step(5);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(played().empty());
}

TEST_F(XButtonTest, RemoveAllListenersDropsAHandlerAddedTwice) {
    XButton& bt = make();
    int clicks = 0;
    const auto count = [&](XButton&) { ++clicks; };
    bt.OnClicked.add(count);
    bt.OnClicked.add(count);
    // The same lambda is added three times, so the number returned by add() is what tells one
    // registration from another.
    const int third = bt.OnClicked.add(count);
    tap(bt.node());
    EXPECT_EQ(clicks, 3) << "a handler added twice runs twice";

    bt.OnClicked.remove(third);
    tap(bt.node());
    // Two of the three registrations are left, so the second tap brings the count from 3 to 5.
    EXPECT_EQ(clicks, 5);

    bt.RemoveAllListeners();
    tap(bt.node());
    EXPECT_EQ(clicks, 5);
    // All three taps sounded, including the one after the listeners were removed.
    EXPECT_EQ(played().size(), 3u) << "the click sound is the widget's own, not a listener";
}

TEST_F(XButtonTest, TextAndColourReachTheirControls) {
    XButton& bt = make();
    bt.SetText("PLAY");
    bt.SetColor({1, 0, 0, 1});
    EXPECT_EQ(bt.Text(), "PLAY");
    // The text is checked in the control as well, since Text() alone would not show that it
    // reached the screen.
    EXPECT_EQ(bt.node().find("Label")->getComponent<Engine::Ui::Text>()->text, "PLAY");
    EXPECT_EQ(bt.node().getComponent<Engine::Ui::Image>()->color(), Engine::Color(1, 0, 0, 1));
}

TEST_F(XButtonTest, NoButtonAnywhereIsALayoutError) {
    auto& image = Engine::Ui::UiBuilder::image(*canvas, "NotAButton", Engine::Sprite{"panel:20"}, {100, 100});
    // The node carries an image but no Button, and no Layout names one, so there is nothing to
    // take taps from.
    EXPECT_THROW(image.node().addComponent<XButton>(), std::logic_error);
}

TEST_F(XButtonTest, ADestroyedWidgetLeavesItsToolkitButtonQuiet) {
    auto& toolkit = button(*canvas, "Shared", Engine::Sprite{"panel:20"}, {150, 150});
    Engine::Node* widgetNode = Engine::Node::create("Widget", canvas);
    // The widget lives on a node of its own and listens to a Button on another, so it can be
    // destroyed while the Button stays.
    auto* bt = widgetNode->addComponent<XButton>(XButton::Layout{&toolkit, nullptr, nullptr, ""});
    int clicks = 0;
    bt->OnClicked.add([&](XButton&) { ++clicks; });
    widgetNode->destroy();
    // The frame lets the destruction take effect before the tap. From here bt must not be used,
    // and the Button must no longer call into the widget.
    step();
    tap(toolkit.node());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(played().empty());
}

} // namespace
