/*
 * Builds the node tree of the stage number screen and hands its parts to the dialog that drives
 * them. The cell builder is registered as a template, which is then loaded and bound to the list
 * together with the grid node. The pager sits on that same grid node and lays out whatever
 * children it has. Cell colours are worked out once, when a cell is built; StageNumber::Display
 * later picks among them by state.
 */
#include "screens/Layouts.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagingView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/FadeDialogTransition.h"
#include "framework/Template.h"
#include "screens/BannerSafeArea.h"
#include "screens/LayoutKit.h"
#include "screens/levelselect/StarPanel.h"
#include "screens/stagenumber/StageNumber.h"
#include "screens/stagenumber/StageNumberList.h"
#include "screens/stagenumber/StageNumberPages.h"
#include "screens/stagenumber/StageNumberSelect.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"

namespace Screens::Layouts {

using Engine::Node;
using Engine::Vec2;
using Engine::Ui::RectTransform;
using Role = ThemePaint::Role;
namespace Kit = LayoutKit;
using LayoutKit::rectOf;
namespace Ui = Engine::Ui::UiBuilder;

namespace {

// Add and Load must both use this same key.
constexpr const char* stageNumberTemplate = "Rows/StageNumber";
// A fingertip's target on the smallest window (48 pixels on 360 x 640 beside a banner).
constexpr Vec2 cellSize{156, 156};
constexpr float cellSpacing = 24;
// Where the pages end: the header above, the page dots below.
constexpr float pagesTop = 380;
constexpr float pagesBottom = 120;

Node* stageNumberCell(Node* parent) {
    auto& face = Ui::image(*parent, "StageNumber", {}, cellSize, Kit::Paper);
    face.node().addComponent<RoundedCorners>()->radius = 34;
    auto* cell = face.node().addComponent<StageNumber>();
    cell->Button = &Kit::makeButton(face);
    cell->_panelColor = &face;

    // The box is wider than the cell so that a number never wraps.
    auto& label = Kit::caption(face.node(), "Number", "0", 68, {cellSize.x * 2, 84}, Kit::Ink, true);
    Kit::place(rectOf(label), {0.5f, 0.5f}, {0, 24});
    cell->StageNumberLabel = label.node().addComponent<XText>(&label);

    auto& star = Kit::icon(face.node(), "Star", "star", 36, Kit::Gold);
    Kit::place(rectOf(star), {0.5f, 0}, {0, 22});
    cell->_starImage = &star;
    // The lock takes the very spot of the star, 22 above the bottom edge. They don't overlap on
    // screen because Display shows one and hides the other.
    auto& lock = Kit::icon(face.node(), "Lock", "lock", 36, Kit::Ink);
    Kit::place(rectOf(lock), {0.5f, 0}, {0, 22});
    cell->_lockImage = &lock;

    using C = ThemePaint;
    const Engine::Color page = C::ColorOf(Role::Background);
    // Locked numbers recede, yet their number and lock keep a contrast of 3:1 and more; open ones
    // take a tint of the accent that passed ones carry in full, with a star in the accent's ink.
    cell->_lockColor = Engine::Color::lerp(page, C::ColorOf(Role::Locked), 0.55f);
    cell->_numberLockColor = Engine::Color::lerp(C::ColorOf(Role::SubText), C::ColorOf(Role::Text), 0.5f);
    // Display switches the lock on and off but doesn't colour it, so it gets its colour here.
    lock.setColor(cell->_numberLockColor);
    cell->_unlockColor = C::ColorOf(Role::Accent).withAlpha(0.3f);
    cell->_numberUnlockColor = C::ColorOf(Role::Text);
    cell->_passColor = C::ColorOf(Role::Accent);
    cell->_numberPassColor = C::ColorOf(Role::AccentText);
    cell->_starFillColor = C::ColorOf(Role::AccentText);
    cell->_starEmptyColor = C::ColorOf(Role::Text).withAlpha(0.3f);
    return &face.node();
}

} // namespace

Node* StageNumberSelect(Node* parent) {
    // Registered before anything else so that the name is known when the list's template is loaded
    // at the end.
    Framework::Template::Add(stageNumberTemplate, [](Node* p) { return stageNumberCell(p); });
    Node& root = Kit::canvas(parent, "StageNumberSelect", 0);
    auto* dialog = root.addComponent<Screens::StageNumberSelect>();
    auto* group = root.addComponent<Engine::Ui::CanvasGroup>();
    // The transition takes the canvas group by reference, so the group has to be on the root
    // first.
    dialog->Bind(root.addComponent<Framework::FadeDialogTransition>(*group));

    dialog->_bg = &Kit::backdrop(root, "Background", Kit::Paper);
    root.addComponent<BannerSafeArea>(rectOf(*dialog->_bg));
    auto& bar = Ui::image(root, "TopPanel", {}, {100, 100}, Kit::Paper);
    bar.node().addComponent<RoundedCorners>()->radius = 64;
    Kit::band(rectOf(bar), true, 410, -80);
    dialog->_topPanelBg = &bar;

    XButton& close = Kit::themedButton(root, "CloseBt", {150, 150}, false, "close", "", 48);
    Kit::place(rectOf(close), {0, 1}, {60, -90});
    // With the pivot in the same top left corner as the anchor, the offset runs from corner to
    // corner: 60 in from the left and 90 down.
    rectOf(close).pivot = {0, 1};
    dialog->CloseBt = &close;

    XText& mode = Kit::xtext(root, "StageModeName", "", 50, {640, 60}, Role::SubText, true);
    Kit::place(rectOf(mode), {0.5f, 1}, {0, -80});
    dialog->StageModeName = &mode;
    XText& level = Kit::xtext(root, "LevelName", "", 90, {640, 110}, Role::Text, true);
    level.node().getComponent<Engine::Ui::Text>()->display = true;
    Kit::place(rectOf(level), {0.5f, 1}, {0, -140});
    dialog->LevelName = &level;
    StarPanel& stars = Kit::starPanel(root, "StarPanel", 60, 50, Role::SubText);
    Kit::place(rectOf(stars), {0.5f, 1}, {0, -262});
    dialog->StarPanel = &stars;

    // The numbers in pages the width of the window, swiped sideways.
    auto& viewport = Ui::image(root, "Pages", {}, {100, 100}, Kit::Paper);
    viewport.invisible = true;
    auto& vrt = rectOf(viewport);
    vrt.anchorMin = {0, 0};
    vrt.anchorMax = {1, 1};
    // The anchors stretch the viewport over its parent, so this is what is taken off the parent's
    // size: 80 across and 380 + 120 = 500 down.
    vrt.sizeDelta = {-80, -(pagesTop + pagesBottom)};
    // With a centred pivot, the middle moves by (120 - 380) / 2 = -130. That splits the 500 taken
    // off into 380 above and 120 below.
    vrt.anchoredPosition = {0, (pagesBottom - pagesTop) * 0.5f};
    // Pages lie side by side, one viewport width apart, so without the mask the neighbouring pages
    // would show beyond the edges.
    viewport.node().addComponent<Engine::Ui::RectMask>();
    auto* paging = viewport.node().addComponent<Engine::Ui::PagingView>();
    auto& grid = Ui::rect(viewport.node(), "Grid");
    paging->content = &grid.node();
    auto& dots = Ui::rect(root, "PageDots", {1000, 40});
    // Half of the 120 strip left under the pages puts the dots' row 60 above the bottom edge, in
    // the middle of that strip.
    Kit::place(dots, {0.5f, 0}, {0, pagesBottom * 0.5f});
    // The values follow the order of Layout's fields. maxColumns isn't given and keeps its default
    // of 20.
    dialog->Pages = grid.node().addComponent<StageNumberPages>(
        StageNumberPages::Layout{paging, &dots.node(), cellSize, cellSpacing});
    auto* list = grid.node().addComponent<StageNumberList>();
    list->Bind(Framework::Template::Load(stageNumberTemplate), grid.node());
    dialog->StageNumberList = list;
    return &root;
}

} // namespace Screens::Layouts
