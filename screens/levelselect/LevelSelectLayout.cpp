/*
 * Builds the node tree of the level select screen and hands the parts that change later to the
 * LevelSelect component. The row template is registered first, because each mode's page loads it
 * while being built. The header, the dots, the clipped pages with their shared lock, and the swipe
 * hint then follow under one root. Texts and colours set here are largely starting values that the
 * component replaces once it runs.
 */
#include "screens/Layouts.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagingView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Template.h"
#include "progress/StageModeExtension.h"
#include "screens/BannerSafeArea.h"
#include "screens/LayoutKit.h"
#include "screens/levelselect/LevelPanel.h"
#include "screens/levelselect/LevelPanelList.h"
#include "screens/levelselect/LevelSelect.h"
#include "screens/levelselect/StageModeLocker.h"
#include "screens/levelselect/StarPanel.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"

namespace Screens::Layouts {

using Engine::Node;
using Engine::Vec2;
using Engine::Ui::RectTransform;
using Progress::StageMode;
using Role = ThemePaint::Role;
namespace Kit = LayoutKit;
using LayoutKit::rectOf;
namespace Ui = Engine::Ui::UiBuilder;

namespace {

// The key the row is both registered and loaded under.
constexpr const char* levelPanelTemplate = "Rows/LevelPanel";

// Builds one row, the template behind the level panels. Its 900 by 230 size is repeated as the
// cell size in page, so the two must change together.
Node* levelPanel(Node* parent) {
    auto& face = Ui::image(*parent, "LevelPanel", {}, {900, 230}, Kit::Paper);
    face.node().addComponent<RoundedCorners>()->radius = 56;
    auto* button = &Kit::makeButton(face);
    auto* panel = face.node().addComponent<LevelPanel>();
    panel->Button = button;
    panel->_panel = &face;

    auto& name = Kit::caption(face.node(), "LevelName", "Level", 72, {520, 120}, Kit::Paper, true,
                              Engine::TextAlign::Left);
    // Anchor and pivot both sit at the left middle, so the name starts 70 in from the edge
    // whatever its width.
    Kit::place(rectOf(name), {0, 0.5f}, {70, 0});
    rectOf(name).pivot = {0, 0.5f};
    panel->LevelName = name.node().addComponent<XText>(&name);

    StarPanel& stars = Kit::starPanel(face.node(), "StarPanel", 64, 50, Role::Text, &Kit::Paper);
    // Replaces the panel's default grey with translucent white, to go with the white text on a
    // coloured row.
    stars._disableColor = Engine::Color{1, 1, 1, 0.4f};
    // Room for "100/100" before the chevron.
    Kit::place(rectOf(stars), {1, 0.5f}, {-300, 0});
    // The pivot puts the middle of the stars 300 from the right edge, which is x = 600 on the 900
    // wide row.
    rectOf(stars).pivot = {0.5f, 0.5f};
    panel->Stars = &stars;

    auto& chevron = Kit::icon(face.node(), "Play", "play", 56, Engine::Color{1, 1, 1, 0.85f});
    Kit::place(rectOf(chevron), {1, 0.5f}, {-60, 0});
    return &face.node();
}

// The page of one mode: a column of its level panels.
LevelPanelList* page(Node& content, StageMode mode) {
    // Five rows of 230, four gaps of 36 and the top margin of 40 take 1334 of the 1400 height; a
    // sixth row would not fit.
    auto& rt = Ui::rect(content, "Page" + Progress::StageModeExtension::GetName(mode), {1080, 1400});
    auto* list = rt.node().addComponent<LevelPanelList>();
    auto* column = rt.node().addComponent<GridLayout>();
    column->columns = 1;
    column->cellSize = {900, 230};
    column->spacing = {0, 36};
    column->top = 40;
    // The template must already be registered here, which LevelSelect does before it builds a
    // page.
    list->Bind(Framework::Template::Load(levelPanelTemplate), rt.node());
    return list;
}

// Leaves about a fifth of the levels' own colour showing through.
constexpr float LockVeilAlpha = 0.8f;

StageModeLocker& locker(Node& viewport) {
    // The page's levels show dimmed under the lock, so the player sees what unlocking brings;
    // the veil takes their touches.
    auto& veil = Ui::image(viewport, "Locker", {}, {100, 100}, Kit::Paper);
    // Fills only the pages' viewport, so the header and the swipe hint stay uncovered.
    rectOf(veil).stretch();
    Kit::paint(veil, Role::Background, LockVeilAlpha);
    auto* lockerPanel = veil.node().addComponent<StageModeLocker>();
    // The lock and what opens it on a card of their own, clear of the levels behind.
    auto& card = Kit::panel(veil.node(), "Card", {880, 640}, Kit::Paper, 64, {0.5f, 0.5f}, {0, 0});
    Kit::paint(card, Role::Panel);
    // The card and the badge let touches pass, leaving the veil as the one that catches them.
    card.raycastTarget = false;
    // A radius of 130 on a 260 square makes a circle. Hung 50 below the card's top it ends at 310,
    // while the message, standing 50 above the bottom of the 640 high card, begins at 330, so 20
    // stays free between them.
    auto& badge = Kit::panel(card.node(), "Badge", {260, 260}, Kit::Paper, 130, {0.5f, 1}, {0, -50});
    rectOf(badge).pivot = {0.5f, 1};
    Kit::paint(badge, Role::Locked);
    badge.raycastTarget = false;
    Kit::icon(badge.node(), "Lock", "lock", 150, Kit::Paper);
    XText& message = Kit::xtext(card.node(), "Content", "", Kit::BodySize, {780, 260}, Role::Text, true);
    Kit::place(rectOf(message), {0.5f, 0}, {0, 50});
    rectOf(message).pivot = {0.5f, 0};
    lockerPanel->Content = &message;
    // Starts inactive, so no lock shows before LevelSelect has picked a mode and asked the locker
    // about it.
    veil.node().setActive(false);
    return *lockerPanel;
}

} // namespace

// Returns the root of the finished screen. Inside this namespace the plain name means this
// function, so the component has to be written Screens::LevelSelect.
Node* LevelSelect(Node* parent) {
    Framework::Template::Add(levelPanelTemplate, [](Node* parent) { return levelPanel(parent); });
    Node& root = Kit::canvas(parent, "LevelSelect", 0);
    auto* screen = root.addComponent<Screens::LevelSelect>();
    screen->_bg = &Kit::backdrop(root, "Background", Kit::Paper);
    root.addComponent<BannerSafeArea>(rectOf(*screen->_bg));

    // Header: a bar hanging from the top edge with the mode's name and its stars.
    auto& bar = Ui::image(root, "TopPanel", {}, {100, 100}, Kit::Paper);
    bar.node().addComponent<RoundedCorners>()->radius = 64;
    Kit::band(rectOf(bar), true, 400, -80);
    screen->_topPanelBg = &bar;
    // The text is a placeholder until selectMode writes the current mode's name.
    XText& modeName = Kit::xtext(root, "ModeName", "Beginner", 96, {1000, 120}, Role::Text, true);
    modeName.node().getComponent<Engine::Ui::Text>()->display = true;
    Kit::place(rectOf(modeName), {0.5f, 1}, {0, -100});
    screen->ModeName = &modeName;
    StarPanel& stars = Kit::starPanel(root, "StarPanel", 64, 54, Role::SubText);
    stars._disableColor = ThemePaint::ColorOf(Role::SubText).withAlpha(0.5f);
    Kit::place(rectOf(stars), {0.5f, 1}, {0, -240});
    screen->StarPanel = &stars;

    for (int i = 0; i < 4; ++i) {
        auto& dot = Kit::icon(root, "PageDot", "circle", 22, Kit::Ink);
        // Centres the four dots: their offsets are -69, -23, 23 and 69. Another number of pages
        // needs a new loop bound and a new 1.5, which is half of the count less one.
        Kit::place(rectOf(dot), {0.5f, 1}, {(static_cast<float>(i) - 1.5f) * 46.f, -370});
        screen->_pageDots.push_back(&dot);
    }

    // The pages, swiped sideways and clipped to the area between the header and the hint.
    auto& viewport = Ui::image(root, "Pages", {}, {100, 100}, Kit::Paper);
    viewport.invisible = true;
    auto& vrt = rectOf(viewport);
    vrt.anchorMin = {0, 0};
    vrt.anchorMax = {1, 1};
    // Keeps 400 free at the top and 150 at the bottom. With the anchors at the corners, a 2000
    // high parent gives a height of 1450, and the shift of -125 makes it run from 150 to 1600. The
    // 400 matches the height given to the header bar.
    vrt.sizeDelta = {0, -(400 + 150)};
    vrt.anchoredPosition = {0, (150 - 400) * 0.5f};
    viewport.node().addComponent<Engine::Ui::RectMask>();
    auto* paging = viewport.node().addComponent<Engine::Ui::PagingView>();
    auto& content = Ui::rect(viewport.node(), "Content");
    paging->content = &content.node();
    screen->_pagingView = paging;
    // A mode's place in this list is its page number, which LevelSelect casts straight to a
    // StageMode, so the order must follow the enum's values.
    for (StageMode mode :
         {StageMode::Beginner, StageMode::Expert, StageMode::Professional, StageMode::Master})
        screen->StageModes.push_back({mode, page(content.node(), mode)});
    // One locker serves all four modes. It hangs on the viewport beside the content, not inside a
    // page, and is asked again at each page change.
    screen->Locker = &locker(viewport.node());

    auto& hint = Kit::caption(root, "SwipeHint", "Swipe for more modes", Kit::SmallSize, {900, 60}, Kit::Ink);
    Kit::paint(hint, Role::SubText);
    Kit::place(rectOf(hint), {0.5f, 0}, {0, 70});
    // Handed over because LevelSelect hides the hint on the last page.
    screen->_swipeHint = &hint.node();
    return &root;
}

} // namespace Screens::Layouts
