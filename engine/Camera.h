#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace Engine {

// An orthographic camera looking along the depth axis from its node's position. Screen points
// are pixels from the bottom-left corner; viewport points run 0..1 across the view.
class Camera : public Component {
public:
    // The camera the world is drawn with: the first live camera.
    static Camera* main();

    float orthographicSize = 5; // half the visible height in world units
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    float aspect() const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    // Pixels per world unit.
    float pixelsPerUnit() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace Engine
