/*
 * Builds UI nodes in steps: rect() makes the node and its RectTransform, image() and text() add a
 * graphic to it, and button() and toggle() add a control to an image's node. The returned
 * reference is to the last component added, and the rest of the node is reached through its
 * node().
 */
#include "engine/ui/UiBuilder.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine::Ui::UiBuilder {

RectTransform& rect(Node& parent, const std::string& name, Vec2 size, Vec2 position) {
    Node* node = Node::create(name, &parent);
    auto* rt = node->addComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return *rt;
}

RectTransform& fill(Node& parent, const std::string& name, float inset) {
    // The default size does not matter here, as stretch() replaces sizeDelta.
    auto& rt = rect(parent, name);
    rt.stretch(inset);
    return rt;
}

void anchor(RectTransform& rt, Vec2 anchorAndPivot) {
    // Sharing one point makes anchoredPosition an offset from it: with (1,1), a position of
    // (-20,-20) leaves a gap of 20 at the top and right.
    rt.anchorMin = rt.anchorMax = rt.pivot = anchorAndPivot;
}

Canvas& canvas(Node* parent, const std::string& name, int sortingOrder) {
    Node* node = Node::create(name, parent);
    auto* rt = node->addComponent<RectTransform>();
    // This holds for a nested canvas; UiTree's layout overwrites the anchors and size of a root.
    rt->stretch();
    auto* c = node->addComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return *c;
}

Image& image(Node& parent, const std::string& name, const Sprite& sprite, Vec2 size, Color color) {
    auto& rt = rect(parent, name, size);
    auto* img = rt.node().addComponent<Image>();
    img->sprite = sprite;
    img->setColor(color);
    return *img;
}

Text& text(Node& parent, const std::string& name, const std::string& value, float fontSize, Vec2 size,
           Color color, TextAlign align) {
    auto& rt = rect(parent, name, size);
    auto* t = rt.node().addComponent<Text>();
    t->text = value;
    t->fontSize = fontSize;
    t->setColor(color);
    t->align = align;
    return *t;
}

Button& button(Node& parent, const std::string& name, const Sprite& face, Vec2 size, Color color) {
    auto& img = image(parent, name, face, size, color);
    // On the same node as the image, the button is found first when a touch hits that image.
    return *img.node().addComponent<Button>();
}

Toggle& toggle(Node& parent, const std::string& name, const Sprite& face, Vec2 size, Color color) {
    auto& img = image(parent, name, face, size, color);
    return *img.node().addComponent<Toggle>();
}

} // namespace Engine::Ui::UiBuilder
