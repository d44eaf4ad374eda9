/*
 * Builds the shop dialog and the template for its rows. The row template is registered first, then
 * loaded and bound to the list, which makes rows from it once the dialog hands over its items. The
 * pointers set here on the dialog and on each row are what their code works through, so a part
 * left out of the layout leaves a null field behind.
 */
#include "screens/Layouts.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Template.h"
#include "screens/LayoutKit.h"
#include "screens/shop/Shop.h"
#include "screens/shop/ShopItem.h"
#include "screens/shop/ShopItemList.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XImage.h"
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

constexpr const char* shopItemTemplate = "Rows/ShopItem";
constexpr Vec2 rowSize{800, 230};

Node* shopItemRow(Node* parent) {
    auto& face = Ui::image(*parent, "ShopItem", {}, rowSize, Kit::Green);
    face.node().addComponent<RoundedCorners>()->radius = 56;
    auto* row = face.node().addComponent<UI::ShopItem>();
    row->Button = &Kit::makeButton(face);
    row->Background = &face;

    auto& iconBack = Kit::panel(face.node(), "IconBack", {150, 150}, Engine::Color{1, 1, 1, 0.22f}, 75,
                                {0, 0.5f}, {36, 0});
    // The icon plate lies over the row's button, so it must not take the taps meant for it.
    iconBack.raycastTarget = false;
    auto& icon = Kit::icon(iconBack.node(), "Icon", "", 104, Kit::Paper);
    // The picture stays empty here; the row sets its path from the item data.
    row->Icon = icon.node().addComponent<XImage>(&icon);

    auto& name =
        Kit::caption(face.node(), "NameText", "", 56, {400, 80}, Kit::Paper, true, Engine::TextAlign::Left);
    Kit::place(rectOf(name), {0, 0.5f}, {220, 18});
    // A pivot on the left edge keeps the name starting at x 220 whatever its width.
    rectOf(name).pivot = {0, 0.5f};
    row->NameText = name.node().addComponent<XText>(&name);
    // Must match the y given to the name above: a free item's name is set to this plus 10, so 28,
    // to make room for the caption.
    row->_nameLaidOutY = 18;

    auto& info = Kit::caption(face.node(), "InfoText", "Watch a video", 38, {420, 60},
                              Engine::Color{1, 1, 1, 0.85f}, false, Engine::TextAlign::Left);
    Kit::place(rectOf(info), {0, 0.5f}, {220, -48});
    rectOf(info).pivot = {0, 0.5f};
    row->InfoText = info.node().addComponent<XText>(&info);
    row->InfoText->SetValue(info.text);
    // The caption and the video mark start hidden, and the row shows both when it gets a free
    // item.
    info.node().setActive(false);

    auto& adsBack = Kit::panel(face.node(), "AdsIcon", {110, 110}, Kit::Paper, 55, {1, 0.5f}, {-40, 0});
    adsBack.raycastTarget = false;
    auto& ads = Kit::icon(adsBack.node(), "Video", "video", 66, Kit::Ink);
    // The component sits on the plate but draws through the video icon, so switching its node on
    // or off takes the plate and the icon together.
    row->AdsIcon = adsBack.node().addComponent<XImage>(&ads);
    adsBack.node().setActive(false);
    return &face.node();
}

} // namespace

Node* Shop(Node* parent) {
    // Registered before the load further down, which asks for the template by the same name.
    Framework::Template::Add(shopItemTemplate, [](Node* p) { return shopItemRow(p); });
    Node& root = Kit::canvas(parent, "Shop", 0);
    auto* dialog = root.addComponent<Screens::Shop>();
    Node& panel = *Kit::dialogFrame(root, *dialog, {920, 1020}).content;
    Kit::heading(panel, "Title", "Shop");

    XButton& close = Kit::themedButton(panel, "CloseBt", {120, 120}, false, "close", "", 60);
    Kit::place(rectOf(close), {1, 1}, {-40, -40});
    dialog->CloseBt = &close;

    auto& pill = Kit::panel(panel, "Hints", {380, 120}, Kit::Paper, 60, {0.5f, 1}, {0, -260});
    Kit::paint(pill, Role::Button);
    pill.raycastTarget = false;
    // The bulb ends and the count begins a little either side of the pill's middle.
    auto& bulb = Kit::icon(pill.node(), "Bulb", "bulb", 84, Kit::Gold);
    Kit::place(rectOf(bulb), {0.5f, 0.5f}, {-12, 0});
    // With the pivot on its right edge the bulb ends 12 left of the middle, and the count, with
    // its pivot on the left, begins 12 right of it: a gap of 24 that holds for any number of
    // digits.
    rectOf(bulb).pivot = {1, 0.5f};
    XText& count = Kit::xtext(pill.node(), "HintText", "0", 64, {170, 100}, Role::ButtonText, true,
                              Engine::TextAlign::Left);
    Kit::place(rectOf(count), {0.5f, 0.5f}, {12, 0});
    rectOf(count).pivot = {0, 0.5f};
    dialog->HintText = &count;

    auto& rows = Ui::rect(panel, "Rows", {880, 520});
    Kit::place(rows, {0.5f, 1}, {0, -410});
    // The top edge is held 410 below the panel's top. Two rows need 20 + 230 + 30 + 230 = 510 of
    // the 520 height, so a third would run past it.
    rows.pivot = {0.5f, 1};
    auto* layout = rows.node().addComponent<GridLayout>();
    layout->cellSize = rowSize;
    layout->spacing = {0, 30};
    layout->top = 20;
    auto* list = rows.node().addComponent<ShopItemList>();
    // Bound before the dialog gives the list its items, as the rows are made from this template
    // under this node.
    list->Bind(Framework::Template::Load(shopItemTemplate), rows.node());
    dialog->ShopItemList = list;

    auto& footer = Kit::caption(panel, "Footer", "Stuck? A hint shows the next five cells.", Kit::SmallSize,
                                {840, 60}, Kit::Ink);
    Kit::paint(footer, Role::SubText);
    Kit::place(rectOf(footer), {0.5f, 0}, {0, 70});
    return &root;
}

} // namespace Screens::Layouts
