/*
 * Turns anchors, pivot, position and size into a rectangle in the node's own space, its parent's
 * or the screen's. layout() stores the parent's width and height, and rect(), setSize() and the
 * screen queries work from that stored span, so with separated anchors they depend on an earlier
 * layout(). placedIn() takes the parent rectangle as an argument and changes nothing.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Node.h"

#include <algorithm>

namespace Engine::Ui {

Vec2 RectTransform::sizeIn(Vec2 parentSpan) const {
    // Anchors 0 and 1 in a parent 1080 wide with a sizeDelta of -40 give a width of 1040.
    return {(anchorMax.x - anchorMin.x) * parentSpan.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSpan.y + sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vec2 size = sizeIn(_parentSpan);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::setSize(Vec2 size) {
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * _parentSpan.x,
                 size.y - (anchorMax.y - anchorMin.y) * _parentSpan.y};
}

void RectTransform::stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {-2 * inset, -2 * inset};
}

// Where the pivot lands: the anchor box's own pivot point, moved by anchoredPosition.
Vec2 RectTransform::pivotIn(const Rect& parentRect) const {
    // For a parent from 0 to 1000, anchors 0.25 and 0.75, pivot 0.5 and position 10, x is 250 +
    // 500 * 0.5 + 10 = 510.
    const float ax0 = parentRect.x + anchorMin.x * parentRect.w;
    const float ay0 = parentRect.y + anchorMin.y * parentRect.h;
    const float ax1 = parentRect.x + anchorMax.x * parentRect.w;
    const float ay1 = parentRect.y + anchorMax.y * parentRect.h;
    return {ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x,
            ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y};
}

void RectTransform::layout(const Rect& parentRect) {
    _parentSpan = {parentRect.w, parentRect.h};
    const Vec2 at = pivotIn(parentRect);
    auto p = node().localPosition();
    node().setLocalPosition({at.x, at.y, p.z});
}

Rect RectTransform::placedIn(const Rect& parentRect) const {
    const Vec2 at = pivotIn(parentRect);
    const Vec2 size = sizeIn({parentRect.w, parentRect.h});
    return {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::screenRect() const {
    const Rect r = rect();
    // All four corners are needed because rotation can make any of them the extreme one.
    const Vec2 corners[] = {node().transformPoint({r.x, r.y}), node().transformPoint({r.x + r.w, r.y}),
                            node().transformPoint({r.x, r.y + r.h}),
                            node().transformPoint({r.x + r.w, r.y + r.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    // Testing in local space follows the rotated shape itself, not its larger bounding box.
    return rect().contains(node().inverseTransformPoint(screen));
}

} // namespace Engine::Ui
