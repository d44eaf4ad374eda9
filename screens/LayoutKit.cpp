/*
 * Builds the visual parts of screens and dialogs from engine nodes and supplies three components
 * that keep those parts right afterwards. The builders are layered: simple ones make an image or a
 * text, button() combines them, and the widget builders add behaviour and theme colours on top.
 * Corners and grids are checked again on every update, while colours change only when the theme
 * announces a change. Some builders find parts made by others through the node names "Icon" and
 * "Label", so these names must stay in step.
 */
#include "screens/LayoutKit.h"

#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "framework/DialogController.h"
#include "framework/FadeDialogTransition2.h"
#include "screens/levelselect/StarPanel.h"
#include "screens/theme/ThemeController.h"
#include "screens/widgets/IconLabel.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"
#include "screens/widgets/XToggle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Screens {

using Engine::Color;
using Engine::Node;
using Engine::Vec2;
using Engine::Ui::Image;
using Engine::Ui::RectTransform;
using Engine::Ui::Text;
namespace Ui = Engine::Ui::UiBuilder;

void RoundedCorners::update() {
    auto* image = node().getComponent<Image>();
    if (!image) return;
    // The smaller of the two ratios wins: a 540 x 1920 window gives min(0.5, 1) = 0.5, so a radius
    // of 32 becomes "panel:16".
    const float scale = std::min(Engine::Screen::width() / 1080.f, Engine::Screen::height() / 1920.f);
    const int pixels = std::max(1, static_cast<int>(std::lround(radius * scale)));
    // The radius is at least 1 and _drawn starts at -1, so the first update with an image always
    // sets the shape. Later ones do so only when the window or the radius changes the rounded
    // result.
    if (pixels == _drawn) return;
    _drawn = pixels;
    image->sprite.shape = "panel:" + std::to_string(pixels);
}

// Positions the cells but does not resize them, and overwrites any position set elsewhere.
// Inactive children, and those without a RectTransform, take no slot, so the cells after them
// close up. The column count must be at least 1, because it is used as a divisor.
void GridLayout::update() {
    std::vector<RectTransform*> cells;
    for (const auto& child : node().children())
        if (child->activeSelf())
            if (auto* rt = child->getComponent<RectTransform>()) cells.push_back(rt);
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, col = i % columns;
        // The last row may be short, and it is centred by its own width. Five cells in 3 columns
        // leave 2 for the second row; with cells of 100 and spacing of 20 that row is 220 wide and
        // its centres lie at -60 and 60.
        const int inRow = std::min(columns, count - row * columns);
        const float rowWidth =
            static_cast<float>(inRow) * cellSize.x + static_cast<float>(inRow - 1) * spacing.x;
        RectTransform& rt = *cells[static_cast<size_t>(i)];
        // Anchored to the parent's top centre, so x counts from the middle and y goes negative
        // downwards. With top 0, cells 100 high and spacing 20, the row centres are at -50, -170
        // and so on.
        rt.anchorMin = rt.anchorMax = {0.5f, 1};
        rt.pivot = {0.5f, 0.5f};
        rt.anchoredPosition = {-rowWidth * 0.5f + cellSize.x * 0.5f +
                                   static_cast<float>(col) * (cellSize.x + spacing.x),
                               -top - cellSize.y * 0.5f - static_cast<float>(row) * (cellSize.y + spacing.y)};
    }
}

Color ThemePaint::ColorOf(Role role) {
    auto* themes = ThemeController::Instance();
    // Without a theme controller the light theme applies, so layouts can be built and coloured
    // before one exists.
    const Data::Theme theme = themes ? themes->CurrentTheme() : Data::Theme::Light();
    switch (role) {
    case Role::Background:
        return theme.BgColor;
    case Role::TopPanel:
        return theme.TopPanelColor;
    case Role::Title:
        return theme.TitleColor;
    case Role::Panel:
        return theme.PanelColor;
    case Role::Text:
        return theme.TextColor;
    case Role::SubText:
        return theme.SubTextColor;
    case Role::Accent:
        return theme.AccentColor;
    case Role::AccentText:
        return theme.AccentTextColor;
    case Role::Button:
        return theme.ButtonColor;
    case Role::ButtonText:
        return theme.ButtonTextColor;
    case Role::Locked:
        return theme.LockedColor;
    case Role::Dim:
        return theme.DimColor;
    }
    // Reached only by a value that is not one of the named roles.
    return theme.PanelColor;
}

// Paints once for the current theme, then subscribes for later changes. If no controller exists at
// this moment, _subscription stays 0 and the part keeps its light colours even if a controller
// appears later.
void ThemePaint::start() {
    paint();
    if (auto* themes = ThemeController::Instance())
        _subscription =
            themes->OnChangeTheme.add(Engine::whileAlive(*this, [](ThemePaint& self) { self.paint(); }));
}

void ThemePaint::onDestroy() {
    // Zero means that start() never subscribed. The controller is looked up again because it may
    // already be gone when this part is destroyed.
    if (!_subscription) return;
    if (auto* themes = ThemeController::Instance()) themes->OnChangeTheme.remove(_subscription);
}

void ThemePaint::paint() {
    // The cast gives null both for a node without a graphic and for a graphic that cannot be
    // coloured, so one check covers both.
    auto* target = dynamic_cast<Engine::Colorable*>(node().getComponent<Engine::Ui::Graphic>());
    if (!target) return;
    const Color c = ColorOf(role);
    // The alpha scales the theme's own alpha and does not replace it: a theme colour at 0.6 with
    // alpha 0.5 is drawn at 0.3.
    target->setColor(c.withAlpha(c.a * alpha));
}

namespace LayoutKit {

namespace {
void rounded(Image& image, float radius) {
    image.node().addComponent<RoundedCorners>()->radius = radius;
    // A starting shape at half the reference radius, 64 giving "panel:32", used until the first
    // RoundedCorners update sets the one for the real window size.
    image.sprite.shape = "panel:" + std::to_string(static_cast<int>(radius / 2));
}
} // namespace

Node& canvas(Node* parent, const std::string& name, int sortingOrder) {
    return Ui::canvas(parent, name, sortingOrder).node();
}

Image& backdrop(Node& parent, const std::string& name, Color color) {
    // The 100 x 100 size is only a starting value; stretch() then fits the rect to its parent.
    auto& img = Ui::image(parent, name, {}, {100, 100}, color);
    img.node().getComponent<RectTransform>()->stretch();
    return img;
}

// The offset counts from the anchor point. Callers that position a part by its centre set the
// pivot themselves after this call, as button() does.
void place(RectTransform& rt, Vec2 anchor, Vec2 position) {
    Ui::anchor(rt, anchor);
    rt.anchoredPosition = position;
}

// Anchors and pivot share one edge, so offset is the gap between that edge and the band. A top
// band with height 200 and offset 50 covers 50 to 250 below the parent's top. A width delta of 0
// between anchors 0 and 1 means the full parent width.
void band(RectTransform& rt, bool top, float height, float offset) {
    rt.anchorMin = {0, top ? 1.f : 0.f};
    rt.anchorMax = {1, top ? 1.f : 0.f};
    rt.pivot = {0.5f, top ? 1.f : 0.f};
    rt.sizeDelta = {0, height};
    rt.anchoredPosition = {0, top ? -offset : offset};
}

Image& panel(Node& parent, const std::string& name, Vec2 size, Color color, float radius, Vec2 anchor,
             Vec2 position) {
    auto& img = Ui::image(parent, name, {}, size, color);
    rounded(img, radius);
    place(*img.node().getComponent<RectTransform>(), anchor, position);
    return img;
}

Text& caption(Node& parent, const std::string& name, const std::string& value, float fontSize, Vec2 size,
              Color color, bool bold, Engine::TextAlign align) {
    auto& t = Ui::text(parent, name, value, fontSize, size, color, align);
    t.bold = bold;
    return t;
}

Image& icon(Node& parent, const std::string& name, const std::string& art, float size, Color color) {
    auto& img = Ui::image(parent, name, Engine::Sprite{art, {size, size}}, {size, size}, color);
    // Touches go through the picture to the button face beneath it.
    img.raycastTarget = false;
    img.preserveAspect = true;
    return img;
}

ButtonParts button(Node& parent, const std::string& name, Vec2 size, Color color, const std::string& iconArt,
                   const std::string& label, float radius) {
    // A negative radius asks for fully round ends: a 600 x 120 face gets 60.
    if (radius < 0) radius = std::min(size.x, size.y) * 0.5f;
    ButtonParts parts;
    auto& face = Ui::image(parent, name, {}, size, color);
    rounded(face, radius);
    parts.node = &face.node();
    parts.face = &face;
    // An icon alone is slightly larger than one beside a label: on a 600 x 120 face 67.2 against
    // 60.
    const float iconSize = std::min(size.x, size.y) * (label.empty() ? 0.56f : 0.5f);
    if (!iconArt.empty()) {
        parts.icon = &icon(face.node(), "Icon", iconArt, iconSize);
        if (!label.empty())
            place(*parts.icon->node().getComponent<RectTransform>(), {0, 0.5f}, {size.y * 0.5f, 0});
    }
    // For a 600 x 120 face with an icon, left is 60 + 30 = 90 and right is 600 - 42 = 558, so the
    // label is 468 wide and centred at 324. Its font size is the smaller of 52.8 and 50.4.
    if (!label.empty()) {
        // The label is centred in the room right of the icon (or on the whole face).
        const float left = iconArt.empty() ? 0 : size.y * 0.5f + iconSize * 0.5f;
        const float right = iconArt.empty() ? size.x : size.x - size.y * 0.35f;
        parts.label = &caption(face.node(), "Label", label, std::min(LabelSize * 1.2f, size.y * 0.42f),
                               {right - left, size.y}, Paper, true);
        place(*parts.label->node().getComponent<RectTransform>(), {0, 0.5f}, {(left + right) * 0.5f, 0});
        // The x given to place() is the middle of the label's room, so the pivot has to be the
        // centre; the icon's is changed below for the same reason.
        parts.label->node().getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
        // Only a button with both parts gets an IconLabel; without icon art parts.icon is null and
        // must not be dereferenced.
        if (!iconArt.empty()) {
            parts.icon->node().getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
            face.node().addComponent<IconLabel>(*parts.icon->node().getComponent<RectTransform>(),
                                                *parts.label, iconSize * 0.4f);
        }
    }
    return parts;
}

// The painter colours the graphic only once it starts, so the colour is also set here to be right
// from the beginning. Each call adds another painter, so call it once per graphic.
void paint(Engine::Component& graphic, ThemePaint::Role role, float alpha) {
    auto* painter = graphic.node().addComponent<ThemePaint>();
    painter->role = role;
    painter->alpha = alpha;
    if (auto* target = dynamic_cast<Engine::Colorable*>(&graphic)) {
        const Color c = ThemePaint::ColorOf(role);
        target->setColor(c.withAlpha(c.a * alpha));
    }
}

XButton& xbutton(Node& parent, const std::string& name, Vec2 size, Color color, const std::string& iconArt,
                 const std::string& label, float radius) {
    ButtonParts parts = button(parent, name, size, color, iconArt, label, radius);
    return makeButton(*parts.face, parts.label);
}

// The toolkit button is added first because the XButton's layout holds a pointer to it. A null
// label is allowed and is what a button with only an icon passes.
XButton& makeButton(Image& face, Engine::Ui::Text* label) {
    auto* toolkit = face.node().addComponent<Engine::Ui::Button>();
    return *face.node().addComponent<XButton>(XButton::Layout{toolkit, &face, label, ""});
}

// The element's node must have a RectTransform; the result is dereferenced without a check.
Engine::Ui::RectTransform& rectOf(Engine::Component& element) {
    return *element.node().getComponent<Engine::Ui::RectTransform>();
}

XButton& themedButton(Node& parent, const std::string& name, Vec2 size, bool accent,
                      const std::string& iconArt, const std::string& label, float radius) {
    using Role = ThemePaint::Role;
    // Paper is a placeholder that the painters below replace on the face, icon and label.
    XButton& bt = xbutton(parent, name, size, Paper, iconArt, label, radius);
    Node& node = bt.node();
    paint(*node.getComponent<Image>(), accent ? Role::Accent : Role::Button);
    const Role ink = accent ? Role::AccentText : Role::ButtonText;
    // Finds the parts by the names button() gives them. A missing part is skipped, so renaming one
    // there would leave it in its plain colour without any error.
    if (Node* iconNode = node.find("Icon")) paint(*iconNode->getComponent<Image>(), ink);
    if (Node* labelNode = node.find("Label")) paint(*labelNode->getComponent<Text>(), ink);
    return bt;
}

// iconOn must not be empty, since the icon it creates is dereferenced here. The toggle starts on,
// which matches the picture drawn first, and both sprites share one size so that switching does
// not change the layout.
XToggle& xtoggle(Node& parent, const std::string& name, Vec2 size, Color color, const std::string& iconOn,
                 const std::string& iconOff) {
    ButtonParts parts = button(parent, name, size, color, iconOn, "", std::min(size.x, size.y) * 0.3f);
    auto* toolkit = parts.node->addComponent<Engine::Ui::Toggle>();
    toolkit->setIsOn(true);
    const float iconSize = parts.icon->node().getComponent<RectTransform>()->sizeDelta.x;
    return *parts.node->addComponent<XToggle>(
        XToggle::Layout{toolkit, parts.icon, Engine::Sprite{iconOn, {iconSize, iconSize}},
                        Engine::Sprite{iconOff, {iconSize, iconSize}}, parts.face});
}

XText& xtext(Node& parent, const std::string& name, const std::string& value, float fontSize, Vec2 size,
             ThemePaint::Role role, bool bold, Engine::TextAlign align) {
    Text& t = caption(parent, name, value, fontSize, size, Paper, bold, align);
    paint(t, role);
    auto* x = t.node().addComponent<XText>(&t);
    x->SetValue(value);
    return *x;
}

// With an icon size of 60 the rect is 300 wide and the gap 20; the count starts at 80 and is 220
// wide, so it ends exactly at the right edge.
StarPanel& starPanel(Node& parent, const std::string& name, float iconSize, float fontSize,
                     ThemePaint::Role textRole, const Color* fixedColor) {
    auto& rt = Ui::rect(parent, name, {iconSize * 5, iconSize});
    auto* panel = rt.node().addComponent<StarPanel>();
    auto& star = icon(rt.node(), "Star", "star", iconSize, Gold);
    place(rectOf(star), {0, 0.5f}, {0, 0});
    // Room for the widest count ("500/500") after a gap of a third of a star.
    const float gap = iconSize / 3;
    Text& count = caption(rt.node(), "Count", "0/0", fontSize, {iconSize * 4 - gap, iconSize}, Ink, true,
                          Engine::TextAlign::Left);
    place(rectOf(count), {0, 0.5f}, {iconSize + gap, 0});
    // A fixed colour gets no painter, so theme changes leave it alone. The pointer is read only
    // during this call.
    if (fixedColor)
        count.setColor(*fixedColor);
    else
        paint(count, textRole);
    panel->Text = count.node().addComponent<XText>(&count);
    panel->_image = &star;
    return *panel;
}

// The backdrop is made before the panel, which puts it behind. The CanvasGroup sits on the
// backdrop alone, so the transition receives the backdrop's group and the panel's rect as two
// separate things to animate. Both must exist before the transition is created and bound to the
// dialog.
DialogFrame dialogFrame(Node& root, Framework::DialogController& dialog, Vec2 panelSize, Vec2 position) {
    DialogFrame frame;
    frame.backdrop = &backdrop(root, "Backdrop", Dim);
    paint(*frame.backdrop, ThemePaint::Role::Dim);
    auto* group = frame.backdrop->node().addComponent<Engine::Ui::CanvasGroup>();
    frame.panel = &panel(root, "Panel", panelSize, Paper, 64, {0.5f, 0.5f}, position);
    paint(*frame.panel, ThemePaint::Role::Panel);
    frame.panel->node().addComponent<Engine::Ui::RectMask>();
    frame.content = &Ui::rect(frame.panel->node(), "Content", panelSize).node();
    auto* transition = root.addComponent<Framework::FadeDialogTransition2>(
        *group, *frame.panel->node().getComponent<RectTransform>());
    dialog.Bind(transition);
    return frame;
}

// Takes its width from the panel's sizeDelta less 80, so a 900 wide panel gives 820. The node
// therefore needs a fixed size, as the frame's content has; on a stretched rect sizeDelta is not
// the width. fromTop is positive downwards and is negated for the anchor.
Text& heading(Node& panel, const std::string& name, const std::string& value, float fromTop) {
    Text& t = caption(panel, name, value, HeadingSize,
                      {panel.getComponent<RectTransform>()->sizeDelta.x - 80, 110}, Ink, true);
    t.display = true;
    paint(t, ThemePaint::Role::Text);
    place(*t.node().getComponent<RectTransform>(), {0.5f, 1}, {0, -fromTop});
    return t;
}

} // namespace LayoutKit
} // namespace Screens
