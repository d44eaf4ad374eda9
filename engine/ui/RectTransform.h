#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace Engine::Ui {

// Places a UI node inside its parent's rectangle: anchors (fractions of the parent rectangle),
// a pivot (fraction of its own rectangle), a position of the pivot relative to the anchors and
// a size added to the anchors' span. Units are the canvas's reference pixels.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Its rectangle in its own node's coordinates (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return {rect().w, rect().h}; }
    // Sets the size when the anchors coincide (the common case), or the span's extra otherwise.
    void setSize(Vec2 size);
    // Fills the parent: anchors at the corners, no extra size.
    void stretch(float inset = 0);

    // Layout pass: places the node from the parent's rectangle (in the parent's coordinates).
    void layout(const Rect& parentRect);
    // Where the layout pass puts its rectangle inside a parent rectangle, in the parent's
    // coordinates, before its node's scale or rotation: for arranging from the layout alone.
    Rect placedIn(const Rect& parentRect) const;
    // Bounding box on screen, pixels from the bottom-left corner.
    Rect screenRect() const;
    // Whether a screen point (pixels, bottom-left origin) lies inside.
    bool containsScreenPoint(Vec2 screen) const;

private:
    Vec2 pivotIn(const Rect& parentRect) const;
    Vec2 sizeIn(Vec2 parentSpan) const;

    Vec2 _parentSpan{0, 0};
};

} // namespace Engine::Ui
