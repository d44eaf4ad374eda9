/*
 * Plays tweens and pauses laid end to end on one timeline. advance() turns elapsed time into a
 * position in the current pass, and playTo() brings the tweens to it; the delay is waited out
 * again before every pass.
 */
#include "engine/Sequence.h"

#include <algorithm>
#include <limits>

namespace Engine {

float Sequence::passDuration() const {
    return _items.empty() ? 0.f : _items.back().start + _items.back().length;
}

void Sequence::append(std::shared_ptr<Tween> tween) {
    const float start = passDuration();
    const float length = tween->delay + tween->duration();
    _items.push_back({std::move(tween), start, length});
}

void Sequence::appendInterval(float seconds) {
    _items.push_back({nullptr, passDuration(), seconds});
}

// Tweens already passed get finish() on each call, so a large step cannot leave one short of its
// end.
void Sequence::playTo(float position) {
    for (auto& item : _items) {
        if (!item.tween || item.tween->targetGone() || position < item.start + item.tween->delay) continue;
        const float local = position - item.start - item.tween->delay;
        if (local >= item.tween->duration())
            item.tween->finish();
        else
            item.tween->seek(local);
    }
}

// Goes backwards so that the earliest tween is rewound last and has the final word where several
// change the same value.
void Sequence::restartPass() {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (it->tween && !it->tween->targetGone()) it->tween->rewind();
}

float Sequence::secondsToEnd() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    // _elapsed covers the current pass only: delay 1, length 2, 3 loops, _pass 1 and _elapsed 0.5
    // leave 3 * 2 - 0.5 = 5.5.
    return std::max(0.f, (delay + passDuration()) * float(loops - _pass) - _elapsed);
}

bool Sequence::advance(float dt) {
    if (_killed || _finished) return true;
    if (paused) return false;
    _elapsed += dt;
    const float length = passDuration();
    float position = _elapsed - delay;
    if (position < 0) return false;
    if (length <= 0) {
        _finished = true;
        return true;
    }
    while (position >= length) {
        playTo(length);
        ++_pass;
        if (loops >= 0 && _pass >= loops) {
            _finished = true;
            return true;
        }
        restartPass();
        // Carries the surplus over: with delay 1 and length 2, an _elapsed of 3.25 becomes 0.25,
        // which is inside the next delay.
        _elapsed -= delay + length;
        position = _elapsed - delay;
        if (position < 0) return false;
    }
    playTo(position);
    return false;
}

void Sequence::kill(bool complete) {
    if (_killed) return;
    // Completing plays the current pass to its end; remaining loops are not played.
    if (complete && !_finished && !targetGone()) playTo(passDuration());
    _killed = true;
}

} // namespace Engine
