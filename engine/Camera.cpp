/*
 * Converts points between screen pixels, the 0 to 1 viewport and the world, and keeps a list of
 * enabled cameras. Screen and world conversions both go through the viewport, so the scaling by
 * view size is written once in each direction. The node's position is the centre of the view.
 */
#include "engine/Camera.h"

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Screen.h"

#include <vector>

namespace Engine {

namespace {
// Live cameras in the order they became live; kept so finding the main one costs nothing.
std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera* Camera::main() {
    // When the front camera is disabled, the next oldest takes over; with none enabled the result
    // is null.
    return liveCameras().empty() ? nullptr : liveCameras().front();
}

void Camera::onEnable() {
    liveCameras().push_back(this);
}

void Camera::onDisable() {
    std::erase(liveCameras(), this);
}

float Camera::aspect() const {
    const float h = static_cast<float>(Screen::height());
    // A screen without height counts as square, which avoids dividing by zero.
    return h > 0 ? static_cast<float>(Screen::width()) / h : 1.f;
}

float Camera::pixelsPerUnit() const {
    // A screen 1000 pixels high with size 5 shows 10 units, so 100 pixels each.
    return static_cast<float>(Screen::height()) / (2 * orthographicSize);
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height()),
            screen.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    const Vec3 c = node().position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // Maps 0..1 to -1..1 around the centre: with a half width of 5, viewport x 0.75 lies 2.5 units
    // to the right.
    return {c.x + (viewport.x * 2 - 1) * halfW, c.y + (viewport.y * 2 - 1) * halfH, viewport.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 c = node().position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {(world.x - c.x) / halfW * 0.5f + 0.5f, (world.y - c.y) / halfH * 0.5f + 0.5f, world.z - c.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

} // namespace Engine
