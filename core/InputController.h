#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Key.h"
#include "engine/Vec3.h"

namespace Core {

// Turns the first touch into begin, move and end events, with the touch's screen position in
// pixels from the bottom-left corner. Touch only: the desktop backend reports the mouse as a touch.
class InputController : public Engine::Component {
public:
    Engine::Event<Engine::Vec3> OnTouchBegin;
    Engine::Event<Engine::Vec3> OnTouchMove;
    Engine::Event<Engine::Vec3> OnTouchEnd;
    // A key pressed on a desktop keyboard, once per press.
    Engine::Event<Engine::Key> OnKey;

    // Once per frame while the game is played. Further fingers are ignored; a stationary or
    // cancelled touch raises nothing. Then the keys pressed since the last frame, in order.
    void Process();

    void touchBegan(Engine::Vec3 point) { OnTouchBegin(point); }
    void touchMoved(Engine::Vec3 point) { OnTouchMove(point); }
    void touchEnded(Engine::Vec3 point) { OnTouchEnd(point); }

private:
    void processTouch();
};

} // namespace Core
