#include "screens/LayoutKit.h"

#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <algorithm>
#include <cmath>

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
    const float scale = std::min(Engine::Screen::width() / 1080.f, Engine::Screen::height() / 1920.f);
    const int pixels = std::max(1, static_cast<int>(std::lround(radius * scale)));
    if (pixels == _drawn) return;
    _drawn = pixels;
    image->sprite.shape = "panel:" + std::to_string(pixels);
}

namespace LayoutKit {

namespace {
void rounded(Image& image, float radius) {
    image.node().addComponent<RoundedCorners>()->radius = radius;
    image.sprite.shape = "panel:" + std::to_string(static_cast<int>(radius / 2));
}
} // namespace

Node& canvas(Node* parent, const std::string& name, int sortingOrder) {
    return Ui::canvas(parent, name, sortingOrder).node();
}

Image& backdrop(Node& parent, const std::string& name, Color color) {
    auto& img = Ui::image(parent, name, {}, {100, 100}, color);
    img.node().getComponent<RectTransform>()->stretch();
    return img;
}

void place(RectTransform& rt, Vec2 anchor, Vec2 position) {
    Ui::anchor(rt, anchor);
    rt.anchoredPosition = position;
}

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
    img.raycastTarget = false;
    img.preserveAspect = true;
    return img;
}

ButtonParts button(Node& parent, const std::string& name, Vec2 size, Color color, const std::string& iconArt,
                   const std::string& label, float radius) {
    if (radius < 0) radius = std::min(size.x, size.y) * 0.5f;
    ButtonParts parts;
    auto& face = Ui::image(parent, name, {}, size, color);
    rounded(face, radius);
    parts.node = &face.node();
    parts.face = &face;
    const float iconSize = std::min(size.x, size.y) * (label.empty() ? 0.56f : 0.5f);
    if (!iconArt.empty()) {
        parts.icon = &icon(face.node(), "Icon", iconArt, iconSize);
        if (!label.empty())
            place(*parts.icon->node().getComponent<RectTransform>(), {0, 0.5f}, {size.y * 0.5f, 0});
    }
    if (!label.empty()) {
        const float left = iconArt.empty() ? 0 : size.y * 0.5f + iconSize * 0.5f;
        parts.label = &caption(face.node(), "Label", label, std::min(LabelSize * 1.2f, size.y * 0.42f),
                               {size.x - left * 2, size.y}, Paper, true);
        if (!iconArt.empty()) parts.icon->node().getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    }
    return parts;
}

} // namespace LayoutKit
} // namespace Screens
