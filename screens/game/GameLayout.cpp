/*
 * Builds the game screen's nodes under one HUD canvas and hands the finished controls to the
 * screen component through its public pointers. The component is added first, then each control is
 * made, placed against a screen edge and stored. The arranger is added after the controls because
 * it takes the addresses of their rects. From then on its update rewrites the positions of the
 * buttons and captions, so the places given here are only starting values, while the sizes given
 * here are what it measures.
 */
#include "screens/Layouts.h"

#include "core/GameCamera.h"
#include "core/GameWorldLayout.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LayoutKit.h"
#include "screens/game/Game.h"
#include "screens/game/GamePuzzleHost.h"
#include "screens/game/HudArrangement.h"
#include "screens/widgets/JumpScale.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"

namespace Screens::Layouts {

using Engine::Node;
using Engine::Ui::RectTransform;
using Role = ThemePaint::Role;
namespace Kit = LayoutKit;
using LayoutKit::rectOf;

namespace {

// The hint count sits on a badge at the hint button's corner.
Engine::Ui::Image& hintBadge(XButton& hint) {
    // Anchored at the button's top right corner. With the pivot moved to the middle below, the
    // badge's centre lands 14 units left of that corner and 10 below it, so part of the badge
    // stands out of the button.
    auto& badge = Kit::panel(hint.node(), "Badge", {96, 96}, Kit::Paper, 48, {1, 1}, {-14, -10});
    badge.node().getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    Kit::paint(badge, Role::Panel);
    // The badge overlaps the button, so it must not catch the presses meant for it.
    badge.raycastTarget = false;
    return badge;
}

Node& stageError(Node& hud) {
    auto& card = Kit::panel(hud, "StageError", {880, 300}, Kit::Paper, 48, {0.5f, 0.5f}, {0, 0});
    Kit::paint(card, Role::Panel);
    auto& text =
        Kit::caption(card.node(), "Message", "This stage could not be loaded.\nBack to the levels...", 46,
                     {860, 240}, Kit::Ink, true);
    Kit::paint(text, Role::Text);
    // Starts hidden; the screen keeps the returned node so that it can show the card later.
    card.node().setActive(false);
    return card.node();
}

} // namespace

Node* Game(Node* parent) {
    Node& hud = Kit::canvas(parent, "GameHud", 0);
    auto* screen = hud.addComponent<Scenes::Game>();
    Core::GameWorldLayout::Create(hud.getComponent<Engine::Ui::Canvas>(), std::make_shared<GamePuzzleHost>());
    screen->_camera = Engine::Camera::main();

    XButton& pause = Kit::themedButton(hud, "PauseBt", {140, 140}, false, "pause", "", 44);
    Kit::place(rectOf(pause), {0, 1}, {50, -40});
    rectOf(pause).pivot = {0, 1};
    screen->PauseBt = &pause;

    XText& mode = Kit::xtext(hud, "StageModeName", "", 44, {640, 60}, Role::SubText, true);
    Kit::place(rectOf(mode), {0.5f, 1}, {0, -62});
    screen->StageModeName = &mode;
    XText& level = Kit::xtext(hud, "LevelName", "", 66, {640, 90}, Role::Text, true);
    Kit::place(rectOf(level), {0.5f, 1}, {0, -130});
    screen->LevelName = &level;

    // This button and the free-hint one are both 360 wide and centred at -200 and 200, so their
    // inner edges lie at -20 and 20, a gap of 40.
    XButton& hint = Kit::themedButton(hud, "HintBt", {360, 150}, true, "bulb", "Hint", 60);
    Kit::place(rectOf(hint), {0.5f, 0}, {-200, 50});
    rectOf(hint).pivot = {0.5f, 0};
    screen->HintBt = &hint;
    Engine::Ui::Image& badge = hintBadge(hint);
    screen->HintCount = &Kit::xtext(badge.node(), "HintCount", "0", 46, {96, 96}, Role::Text, true);

    XButton& free = Kit::themedButton(hud, "FreehintBt", {360, 150}, false, "video", "Free", 60);
    Kit::place(rectOf(free), {0.5f, 0}, {200, 50});
    rectOf(free).pivot = {0.5f, 0};
    screen->FreehintBt = &free;
    // Free hints draw the eye now and then.
    free.node().addComponent<JumpScale>(free.node().find("Icon"));

    // Needs a main camera to exist already, as its node is read here.
    hud.addComponent<HudArrangement>(
        HudArrangement::Layout{screen->_camera->node().getComponent<Core::GameCamera>(), &rectOf(pause),
                               &rectOf(mode), &rectOf(level), &rectOf(hint), &rectOf(badge), &rectOf(free)});
    screen->_stageError = &stageError(hud);
    return &hud;
}

} // namespace Screens::Layouts
