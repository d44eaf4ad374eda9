#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine {
class Camera;
namespace Ui {
class RectTransform;
}
} // namespace Engine

namespace Screens {

// Keeps the game screen's captions and hint buttons off the grid: above and below it on a
// portrait screen, beside it when the screen is wide enough to leave room at the sides.
class HudArrangement : public Engine::Component {
public:
    struct Layout {
        Engine::Camera* camera = nullptr;
        Engine::Ui::RectTransform* modeName = nullptr;
        Engine::Ui::RectTransform* levelName = nullptr;
        Engine::Ui::RectTransform* hint = nullptr;
        Engine::Ui::RectTransform* freeHint = nullptr;
    };
    // Room, in layout units, a side needs for the captions and buttons.
    static constexpr float SideRoom = 460;
    // Widest grid the camera frames, in cells.
    static constexpr float GridColumns = 6;

    explicit HudArrangement(Layout layout) : _layout(layout) {}

protected:
    void update() override;

private:
    // The free width at each side of the grid, in layout units.
    float sideWidth() const;
    float bannerRoom() const;

    Layout _layout;
};

} // namespace Screens
