#pragma once

namespace Engine::Ui {
class Canvas;
}

namespace Core {

class GameController;

// The world half of the game scene: the fitted camera, the touch source, the grid root, the
// tutorial hand and the game controller bound to them. The game screen builds it beside its HUD.
class GameWorldLayout {
public:
    // canvas: the screen's UI canvas, whose reference width the camera fitting reads (null: 1080).
    static GameController& Create(Engine::Ui::Canvas* canvas);
};

} // namespace Core
