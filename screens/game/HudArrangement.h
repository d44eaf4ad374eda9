#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace Core {
class GameCamera;
}
namespace Engine::Ui {
class RectTransform;
}

namespace Screens {

// Keeps the game screen's HUD off the grid. On a portrait screen the pause button and the
// captions form a bar above the grid and the hint buttons one below it, and the camera is told
// how much room they take; when the screen is wide enough to leave room beside the grid, all
// of them stand together in one column at its left. Everything stays above a banner ad.
class HudArrangement : public Engine::Component {
public:
    struct Layout {
        Core::GameCamera* camera = nullptr;
        Engine::Ui::RectTransform* pause = nullptr;
        Engine::Ui::RectTransform* modeName = nullptr;
        Engine::Ui::RectTransform* levelName = nullptr;
        Engine::Ui::RectTransform* hint = nullptr;
        Engine::Ui::RectTransform* hintBadge = nullptr; // a child of hint, standing out of it
        Engine::Ui::RectTransform* freeHint = nullptr;
    };
    // Room, in layout units, the side of the grid needs for the column (the captions' width
    // and a margin).
    static constexpr float SideRoom = 680;
    // Layout units kept between the HUD and the grid's frame.
    static constexpr float Gap = 20;

    explicit HudArrangement(Layout layout) : _layout(layout) {}

protected:
    void update() override;

private:
    // The free width at each side of the grid framed with the camera's own margins, in layout
    // units of a canvas of this size.
    float sideWidth(Engine::Vec2 canvas, float scale) const;
    void arrangeBars(float banner);
    void arrangeColumn(float side, float banner);
    // Tells the camera how many screen pixels the bars take at the top and the bottom.
    void fitCameraBetweenBars(Engine::Vec2 canvas, float scale);

    Layout _layout;
};

} // namespace Screens
