/*
 * Passes the state of the first touch on as events, and then each key pressed, so a listener sees
 * the finger's effect before the keys of the same call.
 */
#include "core/InputController.h"

#include "engine/Input.h"

namespace Core {

void InputController::Process() {
    processTouch();
    for (const Engine::Key key : Engine::Input::keysPressed())
        OnKey(key);
}

void InputController::processTouch() {
    // Touch 0 may be read only when at least one touch exists.
    if (Engine::Input::touchCount() == 0) return;
    const Engine::Touch touch = Engine::Input::getTouch(0);
    const Engine::Vec3 point{touch.position.x, touch.position.y, 0};
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        touchBegan(point);
        break;
    case Engine::TouchPhase::Moved:
        touchMoved(point);
        break;
    case Engine::TouchPhase::Ended:
        touchEnded(point);
        break;
    case Engine::TouchPhase::Stationary:
    case Engine::TouchPhase::Canceled:
        break;
    }
}

} // namespace Core
