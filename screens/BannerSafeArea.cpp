#include "screens/BannerSafeArea.h"

#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/overlay/Overlay.h"

namespace Screens {

BannerSafeArea::BannerSafeArea(Engine::Ui::RectTransform& background) : _background(handleOf(&background)) {}

void BannerSafeArea::update() {
    auto* canvas = node().getComponent<Engine::Ui::Canvas>();
    if (!canvas) return;
    canvas->bottomInset = Sdk::Overlay::BottomInset();
    Engine::Ui::RectTransform* background = _background.get();
    if (!background) return;
    // The canvas now starts above the strip; the background reaches back down to the edge.
    const float below = canvas->bottomInset / canvas->scaleFactor();
    background->stretch();
    background->sizeDelta = {0, below};
    background->anchoredPosition = {0, -below / 2};
}

} // namespace Screens
