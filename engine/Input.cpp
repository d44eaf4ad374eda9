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

void Input::setMultiTouchEnabled(bool enabled) {
    if (_current) _current->_multiTouch = enabled;
}

Input::Finger* Input::find(int fingerId) {
    for (auto& f : _fingers)
        if (f.touch.fingerId == fingerId && !f.ended && !f.endNextFrame) return &f;
    return nullptr;
}

void Input::report(int fingerId, Vec2 position, TouchPhase phase) {
    Finger* finger = find(fingerId);
    if (phase == TouchPhase::Began) {
        if (finger) finger->ended = true; // a lost end: start over
        if (!_multiTouch &&
            std::any_of(_fingers.begin(), _fingers.end(), [](const Finger& f) { return !f.ended; }))
            return;
        _fingers.push_back({{fingerId, position, TouchPhase::Began}, true, false, false});
        return;
    }
    if (!finger) return;
    finger->touch.position = position;
    // A finger that began this frame stays Began until the frame sees it; an end always shows.
    const bool justBegan = finger->pending && finger->touch.phase == TouchPhase::Began;
    if (justBegan && phase == TouchPhase::Moved) return;
    if (justBegan && (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)) {
        finger->endNextFrame = true;
        finger->endPhase = phase;
        return;
    }
    finger->touch.phase = phase;
    finger->pending = true;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) finger->ended = true;
}

void Input::beginFrame() {
    // Fingers that ended last frame are gone; the others are stationary unless reported.
    std::erase_if(_fingers, [](const Finger& f) { return f.ended && !f.pending && !f.endNextFrame; });
    _touches.clear();
    _worldTouches.clear();
    for (auto& f : _fingers) {
        if (f.pending) {
            f.pending = false;
        } else if (f.endNextFrame) {
            f.endNextFrame = false;
            f.touch.phase = f.endPhase;
            f.ended = true;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
        _touches.push_back(f.touch);
    }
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
    _fingers.clear();
    _touches.clear();
    _worldTouches.clear();
}

} // namespace Engine
