#include "screens/BannerSafeArea.h"

#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/overlay/Overlay.h"

namespace Screens {

namespace {
const Engine::Ui::Canvas* rootCanvasOf(const Engine::Node& node) {
    const Engine::Ui::Canvas* found = nullptr;
    for (const Engine::Node* up = &node; up; up = up->parent())
        if (const auto* canvas = up->getComponent<Engine::Ui::Canvas>()) found = canvas;
    return found;
}
} // namespace

float BannerSafeArea::Inset() const {
    const Engine::Ui::Canvas* canvas = rootCanvasOf(node());
    return canvas ? Sdk::Overlay::BottomInset() / canvas->scaleFactor() : 0;
}

void BannerSafeArea::update() {
    auto* rt = node().getComponent<Engine::Ui::RectTransform>();
    if (!rt) return;
    const float inset = Inset();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, -inset};
}

} // namespace Screens
