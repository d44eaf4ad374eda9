#include "core/GameCamera.h"

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "progress/GameConfig.h"

namespace Core {

GameCamera::GameCamera(Layout layout)
    : _camera(Engine::handleOf(layout.camera)), _canvasScaler(Engine::handleOf(layout.canvasScaler)) {}

void GameCamera::SetCameraView(Engine::Vec2 matrixPanel) {
    Engine::Camera* camera = _camera.get();
    if (!camera) return;
    const Engine::Vec2 maxPanel = C::GameConfig::MaxPanel;
    const auto w = static_cast<float>(Engine::Screen::width());
    const float refW = _canvasScaler ? _canvasScaler->referenceResolution.x : 1080.f;

    const float b = camera->screenToViewportPoint({w, BottomMargin, 0}).y;
    const float t = camera->screenToViewportPoint({w, w / refW * TopMargin, 0}).y;
    const float h = maxPanel.y / (1 - b - t);
    camera->orthographicSize = h * 0.5f;

    Engine::Node& node = camera->node();
    const float z = node.position().z;
    node.setPosition(
        {matrixPanel.x * 0.5f - 0.5f, h * 0.5f - b * h - 0.5f - (maxPanel.y - matrixPanel.y) * 0.5f, z});

    if (maxPanel.x > h * camera->aspect()) camera->orthographicSize = maxPanel.x / camera->aspect() * 0.5f;
}

} // namespace Core
