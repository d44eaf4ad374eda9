#pragma once

#include <memory>

namespace Engine::Ui {
class Canvas;
}

namespace Core {

class GameController;
class IPuzzleHost;

// The world half of the game scene: the fitted camera, the touch source, the grid root, the
// tutorial hand and the game controller bound to them. The game screen builds it beside its HUD.
class GameWorldLayout {
public:
    // canvas: the screen's UI canvas, whose reference width the camera fitting reads (null: 1080);
    // host: the sounds and the level complete record of the screen around it.
    static GameController& Create(Engine::Ui::Canvas* canvas, std::shared_ptr<IPuzzleHost> host);
};

} // namespace Core
