/*
 * Queues finger and key events as they are reported and turns them into one set of touches per
 * frame. beginFrame drops ended fingers, then applies queued events up to the first that has to
 * wait. Fingers marked by claim are left out by publishWorldTouches, whose list the static getters
 * read, so touchCount is 0 between those two calls.
 */
#include "engine/Input.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Input* Input::_current = nullptr;

int Input::touchCount() {
    return _current ? static_cast<int>(_current->_worldTouches.size()) : 0;
}

Touch Input::getTouch(int index) {
    if (!_current || index < 0 || index >= touchCount()) throw std::out_of_range("no touch with that index");
    return _current->_worldTouches[static_cast<size_t>(index)];
}

const std::vector<Key>& Input::keysPressed() {
    static const std::vector<Key> none;
    return _current ? _current->_keys : none;
}

void Input::setMultiTouchEnabled(bool enabled) {
    if (_current) _current->_multiTouch = enabled;
}

Input::Finger* Input::find(int fingerId) {
    for (auto& f : _fingers)
        if (f.touch.fingerId == fingerId) return &f;
    return nullptr;
}

void Input::report(int fingerId, Vec2 position, TouchPhase phase) {
    _events.push_back({fingerId, position, phase});
}

bool Input::applyBegan(const Event& event) {
    if (Finger* old = find(event.fingerId)) {
        // This finger already began or ended in this frame, so its new press waits for the next.
        if (old->changed) return false;
        std::erase_if(_fingers, [&](const Finger& f) {
            return f.touch.fingerId == event.fingerId;
        }); // its end was lost
    }
    if (!_multiTouch && !_fingers.empty()) {
        const bool leaving = std::all_of(_fingers.begin(), _fingers.end(), [](const Finger& f) {
            return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
        });
        // Waiting holds up the whole queue, which keeps this finger's later moves and end behind
        // its beginning.
        if (leaving) return false; // begins once the last finger is gone
        return true;               // a second finger: ignored, and so are its moves and end
    }
    _fingers.push_back({{event.fingerId, event.position, TouchPhase::Began}, false, true});
    return true;
}

bool Input::apply(const Event& event) {
    if (event.phase == TouchPhase::Began) return applyBegan(event);
    Finger* finger = find(event.fingerId);
    // Moves and ends of a finger that was ignored at its start are used up here without effect.
    if (!finger) return true;
    const bool ends = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    // A press and release reported together show as Began in one frame and Ended in the next.
    if (ends && finger->changed) return false;
    finger->touch.position = event.position;
    // A move in the frame of the press updates the position but keeps Began, or the press would go
    // unseen.
    if (ends || finger->touch.phase != TouchPhase::Began) finger->touch.phase = event.phase;
    finger->changed |= ends;
    return true;
}

void Input::beginFrame() {
    // Fingers that ended last frame are gone; the others are stationary unless an event says more.
    std::erase_if(_fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (auto& f : _fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.changed = false;
    }
    // An event that has to wait stays at the front, so order holds across frames for all fingers.
    while (!_events.empty() && apply(_events.front()))
        _events.pop_front();
    _keys = std::move(_keyEvents);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    _keyEvents.clear();
    _touches.clear();
    _worldTouches.clear();
    for (const auto& f : _fingers)
        _touches.push_back(f.touch);
}

void Input::claim(int fingerId) {
    for (auto& f : _fingers)
        if (f.touch.fingerId == fingerId) f.claimed = true;
}

void Input::publishWorldTouches() {
    _worldTouches.clear();
    for (const auto& f : _fingers)
        if (!f.claimed) _worldTouches.push_back(f.touch);
}

void Input::clear() {
    _events.clear();
    _keyEvents.clear();
    _keys.clear();
    _fingers.clear();
    _touches.clear();
    _worldTouches.clear();
}

} // namespace Engine
