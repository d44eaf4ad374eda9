/*
 * Checks XToggle, which keeps in step with a toolkit Toggle, and XStaticToggleList, which keeps
 * one toggle of a group on. A tap flips the toolkit toggle; the XToggle follows with its icon, a
 * click and OnChange, and the list answers by switching the previous choice off and raising
 * OnToggleTouch. The list tests build on the toggle fixture and so share its make() and icon
 * helpers.
 */
#include "screens/widgets/XToggle.h"
#include "screens/widgets/XStaticToggleList.h"
#include "tests/widgets/WidgetFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

using Screens::XStaticToggleList;
using Screens::XToggle;

namespace {

class XToggleTest : public WidgetFixture {
protected:
    XToggle& make(const std::string& name = "Toggle", bool startOn = false) {
        auto& toolkit = Engine::Ui::UiBuilder::toggle(*canvas, name, Engine::Sprite{"panel:20"}, {150, 150});
        toolkit.node().getComponent<Engine::Ui::RectTransform>()->anchoredPosition = nextPlace();
        // The state is set before the XToggle is added, because the widget takes its starting
        // value from the toolkit toggle when it is created.
        toolkit.setIsOn(startOn);
        auto& icon = Engine::Ui::UiBuilder::image(toolkit.node(), "Icon", {}, {80, 80});
        return *toolkit.node().addComponent<XToggle>(XToggle::Layout{
            &toolkit, &icon, Engine::Sprite{"icon_sound_on"}, Engine::Sprite{"icon_sound_off"}, nullptr});
    }
    // Reads the picture actually shown, so a test can tell that the icon followed the state and
    // not only the flag.
    static std::string icon(const XToggle& t) {
        return t.node().find("Icon")->getComponent<Engine::Ui::Image>()->sprite.shape;
    }
};

TEST_F(XToggleTest, TakesTheToolkitStateWhenCreated) {
    EXPECT_TRUE(make("On", true).IsOn());
    EXPECT_EQ(icon(*canvas->find("On")->getComponent<XToggle>()), "icon_sound_on");
    EXPECT_FALSE(make("Off", false).IsOn());
    EXPECT_EQ(icon(*canvas->find("Off")->getComponent<XToggle>()), "icon_sound_off");
}

TEST_F(XToggleTest, SettingAValueRunsTheHandlersOnceAndOnlyOnAChange) {
    XToggle& t = make();
    std::vector<bool> heard;
    t.OnChange.add([&](bool on) { heard.push_back(on); });
    // The toggle starts off, so this is no change and must stay silent; only the later switch to
    // true may be heard.
    t.SetIsOn(false); // already off
    EXPECT_TRUE(heard.empty());
    t.SetIsOn(true);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(t.node().getComponent<Engine::Ui::Toggle>()->isOn());
    EXPECT_EQ(icon(t), "icon_sound_on");
    t.SetIsOn(true);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(played().empty()) << "only taps click";
}

TEST_F(XToggleTest, ATapFlipsItClicksAndTellsTheHandlers) {
    XToggle& t = make();
    std::vector<bool> heard;
    t.OnChange.add([&](bool on) { heard.push_back(on); });
    tap(t.node());
    tap(t.node());
    // The first tap turns it on and the second off, each reported once with the new value.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(t.IsOn());
    EXPECT_EQ(played(), (Strings{"click", "click"}));

    t.RemoveAllListeners();
    tap(t.node());
    EXPECT_EQ(heard.size(), 2u);
    // The third tap is not heard by the removed handler but still turns the toggle on.
    EXPECT_TRUE(t.IsOn()) << "the widget itself still follows the toolkit";
}

TEST_F(XToggleTest, MissingToolkitToggleIsAnError) {
    Engine::Node* node = Engine::Node::create("Bare", canvas);
    // An empty Layout names no toolkit toggle, and that is refused at creation.
    EXPECT_THROW(node->addComponent<XToggle>(XToggle::Layout{}), std::invalid_argument);
}

class XStaticToggleListTest : public XToggleTest {
protected:
    void SetUp() override {
        // The base set-up must come first, since make() places its toggles on the canvas that it
        // creates.
        XToggleTest::SetUp();
        for (const char* name : {"Beginner", "Expert", "Master"})
            entries.push_back({&make(name), name});
        list = Engine::Node::create("List", canvas)->addComponent<XStaticToggleList>(entries);
        // Records only what the list reports as a touch, which lets the tests tell a tap from a
        // choice made in code.
        list->OnToggleTouch.add(
            [this](const XStaticToggleList::ToggleData& d) { touched.push_back(d.Name); });
    }
    // Asks the toggles themselves, so a list that only remembered its choice without switching
    // them would be found out.
    std::vector<bool> states() const {
        std::vector<bool> on;
        for (const auto& e : entries)
            on.push_back(e.Toggle->IsOn());
        return on;
    }

    std::vector<XStaticToggleList::ToggleData> entries;
    XStaticToggleList* list = nullptr;
    Strings touched;
};

TEST_F(XStaticToggleListTest, InitSwitchesOnTheNamedToggleOnly) {
    // Beginner is already on, so Init() has to switch it off as well as switch Expert on. Neither
    // step may count as a touch.
    entries[0].Toggle->SetIsOn(true);
    list->Init("Expert");
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(list->Current(), entries[1].Toggle);
    EXPECT_TRUE(touched.empty()) << "choosing at start is not a touch";
}

TEST_F(XStaticToggleListTest, InitWithAnUnknownNameIsAnError) {
    EXPECT_THROW(list->Init("Legend"), std::logic_error);
}

TEST_F(XStaticToggleListTest, TappingAnotherToggleChoosesItOnce) {
    list->Init("Beginner");
    tap(entries[2].Toggle->node());
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    // Switching Beginner off is a change too, but it must not be reported as a second touch.
    EXPECT_EQ(touched, Strings{"Master"});
    EXPECT_EQ(list->Current(), entries[2].Toggle);
}

TEST_F(XStaticToggleListTest, TappingTheChosenToggleKeepsItOn) {
    list->Init("Beginner");
    // A tap on a lone toggle would turn it off. In the list the chosen one has to end up on, with
    // no touch reported, so that the group is never left without a choice.
    tap(entries[0].Toggle->node());
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(touched.empty());
}

TEST_F(XStaticToggleListTest, HiddenListNoLongerReacts) {
    list->Init("Beginner");
    // After OnHidden() a tap may no longer move the list's choice or raise its event. The state of
    // the tapped toggle itself is not checked here.
    list->OnHidden();
    tap(entries[1].Toggle->node());
    EXPECT_TRUE(touched.empty());
    EXPECT_EQ(list->Current(), entries[0].Toggle);
}

} // namespace
