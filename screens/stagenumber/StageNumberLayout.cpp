/*
 * Builds the stage number screen as a tree of nodes and wires its dialog. StageNumberSelect
 * registers a cell builder under a template name, lays out the background, top bar, labels and
 * grid from back to front, and stores each control in the dialog's fields. The grid's list
 * receives the same template, so stageNumberCell supplies the cells that the list adds later. No
 * level data is read here: the labels start empty, and the dialog fills them and the grid when it
 * is created.
 */
#include "screens/Layouts.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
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

// Add and Load must be given the same name, so both take it from here.
constexpr const char* stageNumberTemplate = "Rows/StageNumber";
// Shared by the cell's face and the grid's layout, so that the drawn card and its slot keep the
// same size.
constexpr Vec2 cellSize{92, 118};

// Builds one cell and fills the fields of its StageNumber component. The "0" is a placeholder
// until the list displays a real number.
Node* stageNumberCell(Node* parent) {
    auto& face = Ui::image(*parent, "StageNumber", {}, cellSize, Kit::Paper);
    face.node().addComponent<RoundedCorners>()->radius = 26;
    auto* cell = face.node().addComponent<StageNumber>();
    cell->Button = &Kit::makeButton(face);
    cell->_panelColor = &face;

    // Sized so that "100" keeps a margin inside its cell; the box is wider than the cell so that a
    // number never wraps.
    auto& label = Kit::caption(face.node(), "Number", "0", 36, {cellSize.x * 2, 60}, Kit::Ink, true);
    // The number sits 14 above the centre to leave room for the star along the bottom edge.
    Kit::place(rectOf(label), {0.5f, 0.5f}, {0, 14});
    cell->StageNumberLabel = label.node().addComponent<XText>(&label);

    auto& star = Kit::icon(face.node(), "Star", "star", 32, Kit::Gold);
    Kit::place(rectOf(star), {0.5f, 0}, {0, 24});
    cell->_starImage = &star;

    using C = ThemePaint;
    // Locked numbers recede into the background; open ones take a tint of the accent that passed
    // ones carry in full.
    cell->_lockColor = C::ColorOf(Role::Locked).withAlpha(0.4f);
    // Each state has a pair of colours, one for the face and one for the number on it; change them
    // together to keep the number readable.
    cell->_numberLockColor = C::ColorOf(Role::SubText).withAlpha(0.6f);
    cell->_unlockColor = C::ColorOf(Role::Accent).withAlpha(0.3f);
    cell->_numberUnlockColor = C::ColorOf(Role::Text);
    cell->_passColor = C::ColorOf(Role::Accent);
    cell->_numberPassColor = C::ColorOf(Role::AccentText);
    cell->_starEmptyColor = C::ColorOf(Role::Text).withAlpha(0.3f);
    return &face.node();
}

} // namespace

Node* StageNumberSelect(Node* parent) {
    // Has to come before the Load below, which asks for the template by this name.
    Framework::Template::Add(stageNumberTemplate, [](Node* p) { return stageNumberCell(p); });
    Node& root = Kit::canvas(parent, "StageNumberSelect", 0);
    auto* dialog = root.addComponent<Screens::StageNumberSelect>();
    auto* group = root.addComponent<Engine::Ui::CanvasGroup>();
    // The fade works on the canvas group of the root, so it covers everything built under that
    // node.
    dialog->Bind(root.addComponent<Framework::FadeDialogTransition>(*group));

    dialog->_bg = &Kit::backdrop(root, "Background", Kit::Paper);
    // Takes the background's rectangle, so the background has to exist by now.
    root.addComponent<BannerSafeArea>(rectOf(*dialog->_bg));
    auto& bar = Ui::image(root, "TopPanel", {}, {100, 100}, Kit::Paper);
    bar.node().addComponent<RoundedCorners>()->radius = 64;
    Kit::band(rectOf(bar), true, 410, -80);
    dialog->_topPanelBg = &bar;

    XButton& close = Kit::themedButton(root, "CloseBt", {150, 150}, false, "close", "", 48);
    Kit::place(rectOf(close), {0, 1}, {60, -90});
    // With the pivot in the same corner as the anchor, the offset places the button's top left
    // corner and not its centre.
    rectOf(close).pivot = {0, 1};
    dialog->CloseBt = &close;

    XText& mode = Kit::xtext(root, "StageModeName", "", 50, {640, 60}, Role::SubText, true);
    Kit::place(rectOf(mode), {0.5f, 1}, {0, -80});
    dialog->StageModeName = &mode;
    XText& level = Kit::xtext(root, "LevelName", "", 90, {640, 110}, Role::Text, true);
    Kit::place(rectOf(level), {0.5f, 1}, {0, -140});
    dialog->LevelName = &level;
    StarPanel& stars = Kit::starPanel(root, "StarPanel", 60, 50, Role::SubText);
    Kit::place(rectOf(stars), {0.5f, 1}, {0, -262});
    dialog->StarPanel = &stars;

    // Ten columns of 92 with nine gaps of 10 take 1010 of the 1040 width. A hundred cells make ten
    // rows: 10 * 118 + 9 * 22 + 20 at the top is 1398 of the 1420 height. Check both sums when
    // changing the cell size, spacing or columns.
    auto& grid = Ui::rect(root, "Grid", {1040, 1420});
    Kit::place(grid, {0.5f, 1}, {0, -380});
    grid.pivot = {0.5f, 1};
    auto* layout = grid.node().addComponent<GridLayout>();
    layout->columns = 10;
    layout->cellSize = cellSize;
    layout->spacing = {10, 22};
    layout->top = 20;
    auto* list = grid.node().addComponent<StageNumberList>();
    list->Bind(Framework::Template::Load(stageNumberTemplate), grid.node());
    dialog->StageNumberList = list;
    return &root;
}

} // namespace Screens::Layouts
