/*
 * Derives a canvas's scale from the window size and keeps the list of enabled canvases, in the
 * order they were enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/Node.h"
#include "engine/Screen.h"

#include <algorithm>

namespace Engine::Ui {

bool Canvas::isRoot() const {
    for (Node* n = node().parent(); n; n = n->parent())
        if (n->getComponent<Canvas>()) return false;
    return true;
}

float Canvas::usedHeight() const {
    const float height = static_cast<float>(Screen::height());
    // At least one pixel remains even when the inset takes the whole height.
    return std::max(1.f, height - std::clamp(bottomInset, 0.f, height));
}

float Canvas::scaleFactor() const {
    const float sx = static_cast<float>(Screen::width()) / referenceResolution.x;
    const float sy = usedHeight() / referenceResolution.y;
    // The smaller ratio lets the reference area fit both ways: ratios of 0.5 and 0.8 give 0.5.
    return std::max(0.0001f, std::min(sx, sy));
}

namespace {
std::vector<Canvas*>& liveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
} // namespace

const std::vector<Canvas*>& Canvas::live() {
    return liveCanvases();
}
void Canvas::onEnable() {
    liveCanvases().push_back(this);
}
void Canvas::onDisable() {
    std::erase(liveCanvases(), this);
}

} // namespace Engine::Ui
