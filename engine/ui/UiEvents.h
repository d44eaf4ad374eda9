#pragma once

#include "engine/Handle.h"
#include "engine/Vec2.h"

#include <map>

namespace Engine {
class Input;
} // namespace Engine

namespace Engine::Ui {

class PagingView;
class Selectable;

// Hands this frame's touches to the UI: a touch that begins on a graphic that takes touches
// belongs to the UI for its whole life (the world never sees it); a press on a button or toggle
// clicks when released inside it; a sideways drag inside a paging view swipes its pages.
class UiEvents {
public:
    static void dispatch(Input& input);
    // Whether a touch beginning at this point (screen pixels, bottom-left origin) would belong
    // to the UI: what decides it for touches, for any other input that acts on the world there.
    static bool TakesTouchAt(Vec2 position);
    // Forgets every press (a scene change).
    static void reset();

private:
    struct Press {
        Handle<Selectable> selectable;
        Handle<PagingView> paging;
        Vec2 start;
        Vec2 last;
        double lastTime = 0;
        float velocity = 0;
        bool dragging = false;
    };
    static void began(Input& input, int finger, Vec2 position);
    static void moved(Press& press, Vec2 position);
    static void ended(Press& press, Vec2 position, bool canceled);

    static inline std::map<int, Press> _presses;
};

} // namespace Engine::Ui
