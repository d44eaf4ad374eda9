#pragma once

#include "engine/Input.h"

#include <SDL.h>

#include <map>

namespace Engine {

// Turns SDL finger and mouse events into the engine's touches: each finger keeps one small id
// for as long as it is down, and the left mouse button is one more finger, so the game only
// ever sees touches. Positions become pixels from the bottom-left corner.
class SdlTouches {
public:
    // Reports what the event means for the fingers; true when it was a touch or mouse event.
    bool handle(const SDL_Event& event, Vec2 screenPixels, Vec2 pixelsPerPoint, Input& input);
    // Ends every finger that is down as cancelled (the window lost the focus mid-gesture).
    void cancelAll(Input& input);
    bool anyDown() const { return !_fingers.empty() || _mouseFinger >= 0; }

private:
    int freeId() const;

    std::map<SDL_FingerID, int> _fingers;
    std::map<int, Vec2> _last; // last position of each finger id, for cancelling
    int _mouseFinger = -1;
};

} // namespace Engine
