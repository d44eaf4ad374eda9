/*
 * On each update, decides from the screen size, the canvas scale and the banner's height whether
 * the HUD stands in a column beside the grid or in bars above and below it, then moves the rects
 * and sets the camera's margins to match. No earlier result is kept, so a resize or a banner
 * coming or going is picked up by the next update. Screen, banner and margins are in pixels, the
 * rects in layout units; the canvas scale converts between them.
 */
#include "screens/game/HudArrangement.h"

#include "core/GameCamera.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progress/GameConfig.h"
#include "sdk/overlay/Overlay.h"

#include <algorithm>

namespace Screens {

using Engine::Rect;
using Engine::Vec2;
using Engine::Ui::RectTransform;

namespace {

void put(RectTransform* rt, Vec2 anchor, Vec2 pivot, Vec2 position) {
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
}

float height(const RectTransform* rt) {
    return rt->sizeDelta.y;
}

} // namespace

float HudArrangement::sideWidth(Vec2 canvas, float scale) const {
    const Vec2 screen{static_cast<float>(Engine::Screen::width()),
                      static_cast<float>(Engine::Screen::height())};
    // Uses the default margins, not the current ones, so the margins set for the bars can't sway
    // the next choice between bars and column. For a canvas 2000 wide at scale 1 and a grid 600
    // pixels wide, each side gets (2000 - 600) / 2 = 700, enough for SideRoom.
    const float cellPixels =
        screen.y / Core::GameCamera::ViewHeight(screen, _layout.camera->DefaultMargins());
    return (canvas.x - C::GameConfig::MaxPanel.x * cellPixels / scale) / 2;
}

void HudArrangement::update() {
    auto* canvas = node().getComponent<Engine::Ui::Canvas>();
    if (!canvas || !_layout.camera || Engine::Screen::height() <= 0) return;
    const float scale = canvas->scaleFactor();
    const Vec2 size{static_cast<float>(Engine::Screen::width()) / scale,
                    static_cast<float>(Engine::Screen::height()) / scale};
    const float side = sideWidth(size, scale);
    // The strip a banner ad covers at the bottom, in screen pixels.
    const float banner = Sdk::Overlay::BottomInset();
    if (side >= SideRoom) {
        arrangeColumn(side, banner / scale);
        // Starts from the defaults each time, so the banner is added once and doesn't pile up over
        // updates. It stays in pixels here, unlike the value passed to arrangeColumn.
        Core::GameCamera::Margins margins = _layout.camera->DefaultMargins();
        margins.bottom += banner;
        _layout.camera->SetMargins(margins);
    } else {
        // The bars must be placed first, since the camera fit measures where they ended up.
        arrangeBars(banner / scale);
        fitCameraBetweenBars(size, scale);
    }
}

void HudArrangement::arrangeBars(float banner) {
    put(_layout.pause, {0, 1}, {0, 1}, {50, -40});
    put(_layout.modeName, {0.5f, 1}, {0.5f, 1}, {0, -62});
    put(_layout.levelName, {0.5f, 1}, {0.5f, 1}, {0, -130});
    put(_layout.hint, {0.5f, 0}, {0.5f, 0}, {-200, 50 + banner});
    put(_layout.freeHint, {0.5f, 0}, {0.5f, 0}, {200, 50 + banner});
}

// Top to bottom, centred on the middle of the free side above the banner: pause, mode, level,
// hint, free hint.
void HudArrangement::arrangeColumn(float side, float banner) {
    constexpr float PauseGap = 36, CaptionGap = 70, ButtonGap = 30;
    const float total = height(_layout.pause) + PauseGap + height(_layout.modeName) +
                        height(_layout.levelName) + CaptionGap + height(_layout.hint) + ButtonGap +
                        height(_layout.freeHint);
    const float x = side / 2;
    // The top edge of the column, measured from the middle of the screen. Heights of 140, 60, 90,
    // 150 and 150 with the gaps make 726, so y starts at 363; a banner of 100 units lifts it by 50
    // to 413.
    float y = total / 2 + banner / 2;
    const auto stack = [&](RectTransform* rt, float gapBelow) {
        put(rt, {0, 0.5f}, {0.5f, 1}, {x, y});
        y -= height(rt) + gapBelow;
    };
    stack(_layout.pause, PauseGap);
    stack(_layout.modeName, 0);
    stack(_layout.levelName, CaptionGap);
    stack(_layout.hint, ButtonGap);
    stack(_layout.freeHint, 0);
}

void HudArrangement::fitCameraBetweenBars(Vec2 size, float scale) {
    const Rect screen{0, 0, size.x, size.y};
    // Finds the lowest edge of the top bar and the highest edge of the bottom one. The badge is
    // placed within the hint's rect because it is its child, and it can reach higher than the
    // button: a hint from 50 to 200 with its 96-unit badge centred at 190 gives a bottom of 238,
    // and with Gap a margin of 258 units.
    float top = size.y, bottom = 0;
    for (const RectTransform* rt : {_layout.pause, _layout.modeName, _layout.levelName})
        top = std::min(top, rt->placedIn(screen).y);
    const Rect hint = _layout.hint->placedIn(screen);
    for (const Rect& r : {hint, _layout.freeHint->placedIn(screen), _layout.hintBadge->placedIn(hint)})
        bottom = std::max(bottom, r.y + r.h);
    _layout.camera->SetMargins({(bottom + Gap) * scale, (size.y - top + Gap) * scale});
}

} // namespace Screens
