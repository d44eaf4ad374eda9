/*
 * Gives SDL fingers and the left mouse button small touch ids and reports their presses, moves and
 * releases to Input. The last position kept for each id serves twice: its keys tell which ids are
 * taken, and its values are where cancelAll() ends the touches.
 */
#include "engine/backend/sdl/SdlTouches.h"

namespace Engine {

// The lowest id not in use: with 0 and 2 down it gives 1.
int SdlTouches::freeId() const {
    int id = 0;
    while (_last.count(id))
        ++id;
    return id;
}

bool SdlTouches::handle(const SDL_Event& e, Vec2 screen, Vec2 pixelsPerPoint, Input& input) {
    const auto report = [&](int id, Vec2 topLeft, TouchPhase phase) {
        // SDL measures y downwards, touches upwards: on a screen 800 high, 100 from the top
        // becomes 700.
        const Vec2 p(topLeft.x, screen.y - topLeft.y);
        input.report(id, p, phase);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
            _last.erase(id);
        else
            _last[id] = p;
    };
    // Mouse positions arrive in window points and need scaling to pixels, while finger positions
    // are fractions of the window and are multiplied by the screen size.
    const auto mouse = [&](int x, int y) {
        return Vec2(float(x) * pixelsPerPoint.x, float(y) * pixelsPerPoint.y);
    };
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const Vec2 at(e.tfinger.x * screen.x, e.tfinger.y * screen.y);
        auto found = _fingers.find(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            if (found != _fingers.end()) return true; // already down: a repeated report
            found = _fingers.emplace(e.tfinger.fingerId, freeId()).first;
            // Reporting the press enters the id in _last, which keeps freeId() from handing it out
            // again.
            report(found->second, at, TouchPhase::Began);
        } else if (found != _fingers.end()) {
            // Moves and releases of a finger that isn't registered, as after cancelAll(), are
            // swallowed without a report.
            report(found->second, at, e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved);
            if (e.type == SDL_FINGERUP) _fingers.erase(found);
        }
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that a touch screen makes up are already fingers.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        if (e.type == SDL_MOUSEBUTTONDOWN && _mouseFinger < 0) {
            _mouseFinger = freeId();
            report(_mouseFinger, mouse(e.button.x, e.button.y), TouchPhase::Began);
        } else if (e.type == SDL_MOUSEBUTTONUP && _mouseFinger >= 0) {
            report(_mouseFinger, mouse(e.button.x, e.button.y), TouchPhase::Ended);
            _mouseFinger = -1;
        }
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && _mouseFinger >= 0)
            report(_mouseFinger, mouse(e.motion.x, e.motion.y), TouchPhase::Moved);
        return true;
    default:
        return false;
    }
}

void SdlTouches::cancelAll(Input& input) {
    for (const auto& [id, at] : _last)
        input.report(id, at, TouchPhase::Canceled);
    _last.clear();
    _fingers.clear();
    _mouseFinger = -1;
}

} // namespace Engine
