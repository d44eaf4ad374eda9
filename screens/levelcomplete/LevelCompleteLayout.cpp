/*
 * Builds the node tree of the level complete dialog and hands the parts that change at run time to
 * the LevelComplete component through its public pointers. The component goes on the root first,
 * and each pointer is filled as its part is made. Texts, star scale and the visibility of the
 * continue button are then controlled by the dialog, not here.
 */
#include "screens/Layouts.h"

#include "core/EffectController.h"
#include "core/Rotator.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Template.h"
#include "screens/LayoutKit.h"
#include "screens/effects/CelebrationEffect.h"
#include "screens/levelcomplete/LevelComplete.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"

#include <cmath>

namespace Screens::Layouts {

using Engine::Node;
using Engine::Ui::RectTransform;
using Role = ThemePaint::Role;
namespace Kit = LayoutKit;
using LayoutKit::rectOf;
namespace Ui = Engine::Ui::UiBuilder;

namespace {

// Where the star's middle sits above the panel's.
constexpr float StarHeight = 10;

// Anchor and pivot both sit at the bottom centre, so 70 is the gap under the button. With a width
// of 150 and x at -210, 0 and 210, neighbours are 60 apart.
XButton& smallButton(Node& panel, const std::string& name, float x, Engine::Color color,
                     const std::string& art) {
    XButton& bt = Kit::xbutton(panel, name, {150, 150}, color, art, "", 48);
    Kit::place(rectOf(bt), {0.5f, 0}, {x, 70});
    rectOf(bt).pivot = {0.5f, 0};
    return bt;
}

} // namespace

Node* LevelComplete(Node* parent) {
    Node& root = Kit::canvas(parent, "LevelComplete", 0);
    auto* dialog = root.addComponent<Screens::LevelComplete>();
    Node& panel = *Kit::dialogFrame(root, *dialog, {920, 1280}).content;

    Kit::heading(panel, "Title", "Stage Clear!", 90);
    // Both captions start empty; LevelComplete::onCreate fills them.
    XText& mode = Kit::xtext(panel, "StageModeName", "", 50, {800, 70}, Role::SubText, true);
    Kit::place(rectOf(mode), {0.5f, 1}, {0, -215});
    dialog->StageModeName = &mode;
    XText& level = Kit::xtext(panel, "LevelName", "", 66, {800, 90}, Role::Text, true);
    Kit::place(rectOf(level), {0.5f, 1}, {0, -290});
    dialog->LevelName = &level;

    // The star grows in front of a slowly turning ring of light, between the captions and the
    // buttons.
    auto& glow = Kit::icon(panel, "Glow", "glow", 480, Kit::Gold.withAlpha(0.45f));
    Kit::place(rectOf(glow), {0.5f, 0.5f}, {0, StarHeight});
    auto& ring = Kit::icon(panel, "Ring", "ring:10", 400, Kit::Gold.withAlpha(0.5f));
    Kit::place(rectOf(ring), {0.5f, 0.5f}, {0, StarHeight});
    auto& orbit = Ui::rect(panel, "Sparkles", {400, 400});
    Kit::place(orbit, {0.5f, 0.5f}, {0, StarHeight});
    // The sparkles are children of this node, so turning it carries all of them round together.
    orbit.node().addComponent<Core::Rotator>()->Speed = 36;
    for (int i = 0; i < 6; ++i) {
        // The step is 60 degrees in radians, so six sparkles close the circle at radius 200, half
        // the 400 wide holder. Sparkle 1, for example, lands near (100, 173). Even ones are 60 in
        // size, odd ones 44.
        const float angle = static_cast<float>(i) * 1.0471976f;
        auto& sparkle = Kit::icon(orbit.node(), "Sparkle", "star", i % 2 ? 44.f : 60.f, Kit::Gold);
        rectOf(sparkle).anchoredPosition = {std::cos(angle) * 200, std::sin(angle) * 200};
    }
    auto& star = Kit::icon(panel, "Star", "star", 320, Kit::Gold);
    Kit::place(rectOf(star), {0.5f, 0.5f}, {0, StarHeight});
    // The dialog scales this node from 0 to 1.1, so the star ends 352 wide, still within the 400
    // wide ring.
    dialog->_star = &star.node();

    // A holder of the same size as the button: the dialog hides and shows the holder, while clicks
    // are heard on the button inside it.
    auto& next = Ui::rect(panel, "NextBt", {640, 180});
    Kit::place(next, {0.5f, 0}, {0, 270});
    XButton& proceed = Kit::themedButton(next.node(), "ContinueBt", {640, 180}, true, "play", "Continue", 64);
    dialog->ContinueBt = &proceed;
    dialog->_nextBt = &next.node();

    dialog->HomeBt = &smallButton(panel, "HomeBt", -210, Kit::Orange, "home");
    dialog->LeaderBoardBt = &smallButton(panel, "LeaderBoardBt", 0, Kit::Blue, "trophy");
    dialog->ShareBt = &smallButton(panel, "ShareBt", 210, Kit::Pink, "share");

    // Celebrations fly over the whole screen, in front of the panel.
    auto& effects = Ui::fill(root, "Effects");
    auto* controller = root.addComponent<Core::EffectController>();
    controller->EffectsParent = &effects.node();
    // Effects follows the order of TemplateNames, and LevelComplete asks the controller for
    // effects by number, not by name.
    for (const std::string& name : CelebrationEffect::TemplateNames())
        controller->Effects.push_back(Framework::Template::Load(name));
    dialog->EffectController = controller;
    return &root;
}

} // namespace Screens::Layouts
