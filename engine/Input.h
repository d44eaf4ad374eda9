#pragma once

#include "engine/Key.h"
#include "engine/Touch.h"

#include <deque>
#include <vector>

namespace Engine {

// Touches of the current frame. The backend reports finger events as they happen; at the start
// of each frame they become this frame's touches: one per finger, with the phase of what
// happened to it since the last frame (Stationary when nothing did; moves are merged). A frame
// shows at most one beginning or end per finger, so a tap quicker than a frame is still a press
// and then a release; in single-touch mode a new finger waits until the last one is gone.
// Touches that began on a UI element that blocks touches belong to the UI and are not listed.
class Input {
public:
    static int touchCount();
    static Touch getTouch(int index);
    // Single touch (the game's default) keeps only the first finger.
    static void setMultiTouchEnabled(bool enabled);
    // Keys pressed since the last frame, in order.
    static const std::vector<Key>& keysPressed();

    // Backend side: a finger event, position in pixels from the bottom-left corner.
    void report(int fingerId, Vec2 position, TouchPhase phase);
    // Backend side: a key press (a held key's repeats too).
    void reportKey(Key key) { _keyEvents.push_back(key); }
    // Frame loop: turns the reported events into this frame's touches.
    void beginFrame();
    // All touches of this frame including those the UI took, for the UI's own dispatch.
    const std::vector<Touch>& allTouches() const { return _touches; }
    // The UI marks a finger as its own for the rest of that touch.
    void claim(int fingerId);
    // Frame loop, after the UI has claimed its touches: what the world sees this frame.
    void publishWorldTouches();
    void clear();
    // No touch on the screen, and nothing reported that a frame has not yet seen.
    bool quiet() const { return _events.empty() && _keyEvents.empty() && _keys.empty() && _fingers.empty(); }

private:
    struct Finger {
        Touch touch;
        bool claimed = false;
        bool changed = false; // began or ended in this frame
    };
    struct Event {
        int fingerId;
        Vec2 position;
        TouchPhase phase;
    };
    Finger* find(int fingerId);
    // Applies one reported event to this frame; false when it has to wait for the next frame.
    bool apply(const Event& event);
    bool applyBegan(const Event& event);

    // Reported events not yet seen by a frame, in order.
    std::deque<Event> _events;
    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;
    std::vector<Touch> _worldTouches;
    std::vector<Key> _keyEvents;
    std::vector<Key> _keys;
    bool _multiTouch = true;
    static Input* _current;
    friend class App;
};

} // namespace Engine
