#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

#include <optional>

namespace Engine {
class Camera;
namespace Ui {
class Canvas;
}
} // namespace Engine

namespace Core {

// Fits the game camera to a stage: every stage is shown at the same scale, eight rows between a
// bottom margin and a top margin (or six columns across on a narrow screen), the grid centred on
// its columns and inside the eight-row band. A grid larger than six by eight is shown whole in
// the same place, at a smaller scale.
class GameCamera : public Engine::Component {
public:
    struct Layout {
        Engine::Camera* camera = nullptr;
        // The screen's UI canvas; only its reference width is read.
        Engine::Ui::Canvas* canvasScaler = nullptr;
    };

    // Screen pixels kept free below and above the eight-row band.
    struct Margins {
        float bottom = 0;
        float top = 0;
        bool operator==(const Margins&) const = default;
    };

    // Screen pixels kept free below the band, until the screen gives margins of its own.
    static constexpr float BottomMargin = 50;
    // Reference pixels of the UI layout kept free above it, likewise.
    static constexpr float TopMargin = 48;

    explicit GameCamera(Layout layout);

    // matrixPanel: the grid's (columns, rows).
    void SetCameraView(Engine::Vec2 matrixPanel);

    // The margins of a screen that gives none (see BottomMargin and TopMargin).
    Margins DefaultMargins() const;
    // Keeps what the screen draws over the world (its captions and buttons) off the band, and
    // fits the current stage again.
    void SetMargins(Margins margins);
    // The visible height, in world units, of a screen fitted with these margins.
    static float ViewHeight(Engine::Vec2 screen, Margins margins);

    // The world rectangle every stage is framed in: six by eight cells around the current grid
    // (more, in that shape, around a larger one).
    Engine::Rect Frame() const;

protected:
    // A window resized while a stage is shown gets the stage fitted again.
    void update() override;

private:
    Margins margins() const;

    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Engine::Ui::Canvas> _canvasScaler;
    std::optional<Margins> _margins;
    std::optional<Engine::Vec2> _matrixPanel;
    // The screen size the last fit was made for.
    Engine::Vec2 _fittedScreen;
};

} // namespace Core
