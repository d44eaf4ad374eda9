#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vec3.h"

namespace Core {

// Turns the first touch into begin, move and end events, with the touch's screen position in
// pixels from the bottom-left corner. Touch only: the desktop backend reports the mouse as a touch.
class InputController : public Engine::Component {
public:
    Engine::Event<Engine::Vec3> OnTouchBegin;
    Engine::Event<Engine::Vec3> OnTouchMove;
    Engine::Event<Engine::Vec3> OnTouchEnd;

    // Once per frame while the game is played. Further fingers are ignored; a stationary or
    // cancelled touch raises nothing.
    void Process();

    void touchBegan(Engine::Vec3 point) { OnTouchBegin(point); }
    void touchMoved(Engine::Vec3 point) { OnTouchMove(point); }
    void touchEnded(Engine::Vec3 point) { OnTouchEnd(point); }
};

} // namespace Core
