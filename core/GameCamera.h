#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"

namespace Engine {
class Camera;
namespace Ui {
class Canvas;
}
} // namespace Engine

namespace Core {

// Fits the game camera to a stage: every stage is shown at the same scale, eight rows between a
// bottom margin and a top margin (or six columns across on a narrow screen), the grid centred on
// its columns and inside the eight-row band.
class GameCamera : public Engine::Component {
public:
    struct Layout {
        Engine::Camera* camera = nullptr;
        // The screen's UI canvas; only its reference width is read.
        Engine::Ui::Canvas* canvasScaler = nullptr;
    };

    // Screen pixels kept free below the band.
    static constexpr float BottomMargin = 50;
    // Reference pixels of the UI layout kept free above it.
    static constexpr float TopMargin = 48;

    explicit GameCamera(Layout layout);

    // matrixPanel: the grid's (columns, rows).
    void SetCameraView(Engine::Vec2 matrixPanel);

private:
    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Engine::Ui::Canvas> _canvasScaler;
};

} // namespace Core
