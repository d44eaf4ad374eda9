#pragma once

#include "engine/Color.h"
#include "engine/DrawCommand.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"

#include <string>

namespace Engine {
class Node;
}

namespace Engine::Ui {

class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Toggle;

// Short-hands for writing layouts in code. Sizes and positions are reference pixels.
namespace UiBuilder {

// A node with a RectTransform under parent.
RectTransform& rect(Node& parent, const std::string& name, Vec2 size = {100, 100}, Vec2 position = {0, 0});
// The same, stretched over the parent (inset on every side).
RectTransform& fill(Node& parent, const std::string& name, float inset = 0);
// Anchors (and pivot) of a rect at one point of the parent: (0,0) bottom-left .. (1,1) top-right.
void anchor(RectTransform& rt, Vec2 anchorAndPivot);

// A root (or nested) canvas layer.
Canvas& canvas(Node* parent, const std::string& name, int sortingOrder);
Image& image(Node& parent, const std::string& name, const Sprite& sprite, Vec2 size,
             Color color = Color::white());
Text& text(Node& parent, const std::string& name, const std::string& value, float fontSize, Vec2 size,
           Color color = Color::white(), TextAlign align = TextAlign::Center);
// An image with a button; the face image is the node's own Image.
Button& button(Node& parent, const std::string& name, const Sprite& face, Vec2 size,
               Color color = Color::white());
Toggle& toggle(Node& parent, const std::string& name, const Sprite& face, Vec2 size,
               Color color = Color::white());

} // namespace UiBuilder
} // namespace Engine::Ui
