#include "screens/game/HudArrangement.h"

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/overlay/Overlay.h"

#include <algorithm>

namespace Screens {

using Engine::Vec2;
using Engine::Ui::RectTransform;

namespace {
void put(RectTransform* rt, Vec2 anchor, Vec2 position) {
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, anchor.y};
    rt->anchoredPosition = position;
}
} // namespace

float HudArrangement::sideWidth() const {
    auto* canvas = node().getComponent<Engine::Ui::Canvas>();
    const Engine::Camera* camera = _layout.camera;
    if (!canvas || !camera || camera->orthographicSize <= 0) return 0;
    const float scale = canvas->scaleFactor();
    const float screenWidth = static_cast<float>(Engine::Screen::width()) / scale;
    const float cellPixels = static_cast<float>(Engine::Screen::height()) / (2 * camera->orthographicSize);
    return (screenWidth - GridColumns * cellPixels / scale) / 2;
}

// The banner's strip, in layout units: the buttons stay above it.
float HudArrangement::bannerRoom() const {
    auto* canvas = node().getComponent<Engine::Ui::Canvas>();
    return canvas ? Sdk::Overlay::BottomInset() / canvas->scaleFactor() : 0;
}

void HudArrangement::update() {
    const float side = sideWidth();
    const float bottom = bannerRoom();
    if (side < SideRoom) {
        put(_layout.modeName, {0.5f, 1}, {0, -62});
        put(_layout.levelName, {0.5f, 1}, {0, -130});
        put(_layout.hint, {0.5f, 0}, {-200, 50 + bottom});
        put(_layout.freeHint, {0.5f, 0}, {200, 50 + bottom});
        return;
    }
    const float column = side / 2;
    put(_layout.modeName, {0, 1}, {column, -250});
    put(_layout.levelName, {0, 1}, {column, -318});
    put(_layout.hint, {1, 0}, {-column, 240 + bottom});
    put(_layout.freeHint, {1, 0}, {-column, 50 + bottom});
}

} // namespace Screens
