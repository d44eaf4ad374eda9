#include "core/GameCamera.h"

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "progress/GameConfig.h"

#include <algorithm>

namespace Core {

namespace {
Engine::Vec2 screenSize() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

// The visible height for which the band's rows fill the view between the margins, given as
// fractions of the view; margins that leave next to nothing are capped.
float bandViewHeight(float rows, float bottom, float top) {
    return rows / std::max(1 - bottom - top, 0.05f);
}

// The area framed around a grid: six by eight cells, or that shape enlarged until a larger grid
// fits, so that it takes the same place on the screen and the HUD around it stays where it is.
Engine::Vec2 band(Engine::Vec2 grid) {
    const Engine::Vec2 maxPanel = C::GameConfig::MaxPanel;
    const float scale = std::max({1.f, grid.x / maxPanel.x, grid.y / maxPanel.y});
    return {maxPanel.x * scale, maxPanel.y * scale};
}
} // namespace

GameCamera::GameCamera(Layout layout)
    : _camera(Engine::handleOf(layout.camera)), _canvasScaler(Engine::handleOf(layout.canvasScaler)) {}

GameCamera::Margins GameCamera::DefaultMargins() const {
    // The top margin scales with the screen: 540 pixels wide against a reference of 1080 turns 48
    // into 24.
    const float refW = _canvasScaler ? _canvasScaler->referenceResolution.x : 1080.f;
    return {BottomMargin, screenSize().x / refW * TopMargin};
}

GameCamera::Margins GameCamera::margins() const {
    return _margins.value_or(DefaultMargins());
}

void GameCamera::SetMargins(Margins margins) {
    if (_margins == margins) return;
    _margins = margins;
    if (_matrixPanel) SetCameraView(*_matrixPanel);
}

float GameCamera::ViewHeight(Engine::Vec2 screen, Margins margins) {
    const float h =
        bandViewHeight(C::GameConfig::MaxPanel.y, margins.bottom / screen.y, margins.top / screen.y);
    return std::max(h, C::GameConfig::MaxPanel.x * screen.y / screen.x);
}

void GameCamera::update() {
    if (_matrixPanel && screenSize() != _fittedScreen) SetCameraView(*_matrixPanel);
}

void GameCamera::SetCameraView(Engine::Vec2 matrixPanel) {
    _matrixPanel = matrixPanel;
    _fittedScreen = screenSize();
    Engine::Camera* camera = _camera.get();
    if (!camera) return;
    const Engine::Vec2 maxPanel = band(matrixPanel);
    const auto w = static_cast<float>(Engine::Screen::width());
    const Margins m = margins();

    const float b = camera->screenToViewportPoint({w, m.bottom, 0}).y;
    const float t = camera->screenToViewportPoint({w, m.top, 0}).y;
    const float h = bandViewHeight(maxPanel.y, b, t);
    camera->orthographicSize = h * 0.5f;

    Engine::Node& node = camera->node();
    const float z = node.position().z;
    node.setPosition(
        {matrixPanel.x * 0.5f - 0.5f, h * 0.5f - b * h - 0.5f - (maxPanel.y - matrixPanel.y) * 0.5f, z});

    if (maxPanel.x > h * camera->aspect()) camera->orthographicSize = maxPanel.x / camera->aspect() * 0.5f;
}

Engine::Rect GameCamera::Frame() const {
    const Engine::Vec2 grid = _matrixPanel.value_or(C::GameConfig::MaxPanel);
    const Engine::Vec2 maxPanel = band(grid);
    return {(grid.x - maxPanel.x) * 0.5f - 0.5f, (grid.y - maxPanel.y) * 0.5f - 0.5f, maxPanel.x, maxPanel.y};
}

} // namespace Core
