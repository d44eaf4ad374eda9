/*
 * Draws full-screen test ads and a banner on overlay panels and reports taps, rewards and closing
 * through the callbacks given. The two full-screen ads share one panel layout and one closing
 * action, used by both the button and the back handler. A rewarded video adds a component that
 * counts down each frame and grants the reward at the end, independently of closing. The banner
 * has no close control; its panel is returned to the caller instead.
 */
#include "sdk/testads/TestAdScreens.h"

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/overlay/Overlay.h"
#include "sdk/overlay/OverlayPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Sdk {

namespace {

namespace Ui = Engine::Ui::UiBuilder;
using Engine::Color;

constexpr Color Backdrop{0.07f, 0.08f, 0.11f, 1};
constexpr Color Creative{0.16f, 0.45f, 0.85f, 1};
constexpr Color Light{0.92f, 0.93f, 0.96f, 1};
constexpr Color Muted{0.62f, 0.66f, 0.74f, 1};
// The least size of a text a person must read on the banner, in screen pixels.
constexpr float LegibleTextPixels = 14;
constexpr Color CloseFace{0.85f, 0.27f, 0.25f, 1};
constexpr Color LinkFace{0.18f, 0.62f, 0.38f, 1};
constexpr Color Badge{0.98f, 0.78f, 0.22f, 1};

// Runs fn at most once: a close button tapped twice, or tapped and then backed out of.
std::function<void()> once(std::function<void()> fn) {
    // Shared, because copying a std::function copies its captures: the button and the back handler
    // each hold a copy, and both must see that the action has been used.
    auto left = std::make_shared<std::function<void()>>(std::move(fn));
    return [left] {
        if (!*left) return;
        // The function is taken out and the slot emptied before it runs, so a call made from
        // inside it does nothing.
        auto run = std::move(*left);
        *left = nullptr;
        run();
    };
}

// The panel's common face: the title, the network's name and a coloured "creative".
OverlayPanel& adPanel(const std::string& name, const std::string& title, const std::string& network,
                      const std::string& creative) {
    // The texts and boxes are placed by fixed offsets from the panel's centre, so a change of the
    // creative's size may need the title, the progress bar and the buttons checked too.
    OverlayPanel& panel = Overlay::OpenFullScreen(name, Backdrop);
    panel.AddText("TestAdTitle", title, 80, {1000, 120}, {0, 560}, Light).bold = true;
    panel.AddText("TestAdNetwork", network + " test ad", 48, {1000, 80}, {0, 450}, Muted);
    auto& box =
        Ui::image(panel.Content(), "TestAdCreative", Engine::Sprite{"panel:24"}, {820, 560}, Creative);
    box.raycastTarget = false;
    auto& caption = Ui::text(box.node(), "TestAdCreativeText", creative, 64, {760, 300}, Color::white());
    caption.bold = true;
    return panel;
}

// Closes the panel, then tells the SDK.
std::function<void()> closing(OverlayPanel& panel, std::function<void()> onClose) {
    // Holds a handle because the panel may be gone by the time this runs; onClose is called either
    // way. The panel closes first, so onClose may open another one.
    return once([target = panel.handle<OverlayPanel>(), onClose = std::move(onClose)] {
        if (OverlayPanel* p = target.get()) p->Close();
        onClose();
    });
}

// Plays a rewarded video on its panel: a bar fills and the seconds left count down; at the end
// the reward is granted and the skip button becomes a close button.
class VideoCountdown : public Engine::Component {
public:
    // Plain pointers serve only to pass the parts in; the constructor turns them into handles,
    // which update checks each frame before use.
    struct Parts {
        Engine::Ui::Text* text;
        Engine::Ui::RectTransform* bar; // filled from the left as the video plays
        Engine::Ui::Text* closeLabel;
    };
    VideoCountdown(Parts parts, std::function<void()> onReward)
        : _text(handleOf(parts.text)), _bar(handleOf(parts.bar)), _closeLabel(handleOf(parts.closeLabel)),
          _onReward(std::move(onReward)) {}

protected:
    void update() override {
        if (_rewarded) return;
        _left = std::max(0.f, _left - Engine::Time::deltaTime());
        // The right anchor follows the share already played: with a quarter of the time left it
        // stands at 0.75.
        if (auto* bar = _bar.get()) bar->anchorMax.x = 1 - _left / TestAdScreens::RewardedVideoSeconds;
        if (_left > 0) {
            // Rounded up, so 4.2 seconds left reads "5 s" and the text never shows 0 while the
            // video is still running.
            if (auto* t = _text.get()) t->text = "Reward in " + std::to_string(int(std::ceil(_left))) + " s";
            return;
        }
        // Set before the callback, so no later frame can grant the reward again. The callback
        // comes last, after the texts have changed.
        _rewarded = true;
        if (auto* t = _text.get()) t->text = "Reward earned";
        if (auto* l = _closeLabel.get()) l->text = "Close";
        _onReward();
    }

private:
    Engine::Handle<Engine::Ui::Text> _text;
    Engine::Handle<Engine::Ui::RectTransform> _bar;
    Engine::Handle<Engine::Ui::Text> _closeLabel;
    std::function<void()> _onReward;
    float _left = TestAdScreens::RewardedVideoSeconds;
    bool _rewarded = false;
};

// A bar along the bottom of the creative, empty at first.
Engine::Ui::RectTransform& progressBar(OverlayPanel& panel) {
    // Finds the creative by the name adPanel gave it, so the panel must come from there and the
    // two names must stay equal.
    auto& track = Ui::image(*panel.Content().find("TestAdCreative"), "TestAdProgress",
                            Engine::Sprite{"panel:4"}, {0, 18}, Color::white().withAlpha(0.3f));
    auto& trackRect = *track.node().getComponent<Engine::Ui::RectTransform>();
    // The track runs from 8 to 92 percent of the creative's width, at a tenth of its height.
    trackRect.anchorMin = {0.08f, 0.1f};
    trackRect.anchorMax = {0.92f, 0.1f};
    auto& fill =
        Ui::image(track.node(), "TestAdProgressFill", Engine::Sprite{"panel:4"}, {0, 0}, Color::white());
    auto& fillRect = *fill.node().getComponent<Engine::Ui::RectTransform>();
    fillRect.stretch();
    // Set after stretch, so the fill starts without width; the countdown then moves this same
    // anchor towards 1.
    fillRect.anchorMax.x = 0;
    return fillRect;
}

// Relies on the button having a child node named "Label" that carries a Text.
Engine::Ui::Text& labelOf(Engine::Ui::Button& button) {
    return *button.node().find("Label")->getComponent<Engine::Ui::Text>();
}

} // namespace

void TestAdScreens::ShowInterstitial(const std::string& network, std::function<void()> onClick,
                                     std::function<void()> onClose) {
    OverlayPanel& panel = adPanel("TestInterstitial", "Test advertisement", network, "Your ad here");
    const auto close = closing(panel, std::move(onClose));
    // Going back and tapping the button run the same one-time action, so onClose comes once
    // whichever is used first.
    panel.OnBack = close;
    panel.AddButton("TestAdCloseBt", "Close", {260, 110}, {360, 820}, CloseFace, close);
    // Unlike closing, the link is not limited to one use: each tap reports a click, and the ad
    // stays open.
    panel.AddButton("TestAdLinkBt", "Visit advertiser", {560, 130}, {0, -480}, LinkFace, std::move(onClick));
}

void TestAdScreens::ShowRewardedVideo(const std::string& network, std::function<void()> onReward,
                                      std::function<void()> onClose) {
    OverlayPanel& panel =
        adPanel("TestRewardedVideo", "Test video", network, "Watch to the end\nfor a reward");
    // Empty until the first update of the countdown fills it in.
    auto& countdown = panel.AddText("TestAdCountdown", "", 60, {1000, 100}, {0, -420}, Light);
    const auto close = closing(panel, std::move(onClose));
    panel.OnBack = close;
    // The action is the same before and after the reward; only the label changes from "Skip" to
    // "Close". Leaving early therefore still calls onClose.
    auto& button = panel.AddButton("TestAdCloseBt", "Skip", {260, 110}, {360, 820}, CloseFace, close);
    // Added last, since it needs the text, the bar and the button's label to exist.
    panel.node().addComponent<VideoCountdown>(
        VideoCountdown::Parts{&countdown, &progressBar(panel), &labelOf(button)}, std::move(onReward));
}

OverlayPanel& TestAdScreens::ShowBanner(const std::string& network, const Engine::Rect& screenRect,
                                        std::function<void()> onClick) {
    OverlayPanel& panel = Overlay::OpenStrip("TestBanner", screenRect, Light);
    // The strip's height in the layer's reference pixels sizes its texts.
    const float scale = panel.node().getComponent<Engine::Ui::Canvas>()->scaleFactor();
    // A strip 100 screen pixels high at scale 2 gives 50 units: the main text is then 21 and the
    // network name 11. At 50 pixels the name would be 5.5 units, so the legible minimum of 14 / 2
    // = 7 applies.
    const float height = screenRect.h / scale;
    auto& tap = Ui::fill(panel.Content(), "TestBannerBt").node();
    // Gives the button a surface over the whole strip without drawing anything, so a tap anywhere
    // on the banner can count as a click.
    tap.addComponent<Engine::Ui::Image>()->invisible = true;
    tap.addComponent<Engine::Ui::Button>()->onClick.add(std::move(onClick));
    auto& label = Ui::text(panel.Content(), "TestBannerText", "Test ad", height * 0.42f, {0, 0},
                           Color{0.15f, 0.17f, 0.22f, 1});
    label.bold = true;
    label.node().getComponent<Engine::Ui::RectTransform>()->stretch();
    // A short strip (a landscape window's) still names its network legibly.
    const float networkSize = std::max(height * 0.22f, LegibleTextPixels / scale);
    auto& by = Ui::text(panel.Content(), "TestBannerNetwork", network, networkSize, {0, 0}, Muted,
                        Engine::TextAlign::Right);
    by.node().getComponent<Engine::Ui::RectTransform>()->stretch(height * 0.12f);
    // The marks of a real banner: an edge against the app above it, and an "Ad" badge.
    auto& edge = Ui::image(panel.Content(), "TestBannerEdge", Engine::Sprite{}, {0, 2 / scale}, Muted);
    // The decorations are kept out of tap detection so that they do not cover the button beneath
    // them.
    edge.raycastTarget = false;
    auto& edgeRect = *edge.node().getComponent<Engine::Ui::RectTransform>();
    edgeRect.anchorMin = {0, 1};
    edgeRect.anchorMax = {1, 1};
    // With the pivot on its top side, the line hangs down inside the strip instead of straddling
    // its border. Its height of 2 / scale is two screen pixels at any scale.
    edgeRect.pivot = {0.5f, 1};
    auto& badge = Ui::image(panel.Content(), "TestBannerBadge", Engine::Sprite{"panel:3"},
                            {height * 0.5f, height * 0.3f}, Badge);
    badge.raycastTarget = false;
    Ui::anchor(*badge.node().getComponent<Engine::Ui::RectTransform>(), {0, 1});
    // Measured from the top left corner, with negative y going down: at a height of 50 the badge
    // is 25 by 15 and sits 4 units in from both sides.
    badge.node().getComponent<Engine::Ui::RectTransform>()->anchoredPosition = {height * 0.08f,
                                                                                -height * 0.08f};
    auto& mark = Ui::text(badge.node(), "TestBannerBadgeText", "Ad", height * 0.2f,
                          {height * 0.5f, height * 0.3f}, Color{0.15f, 0.17f, 0.22f, 1});
    mark.bold = true;
    return panel;
}

} // namespace Sdk
