/*
 * Turns elapsed time into eased progress for one value and tracks whether the target node still
 * lives. Both advance and a sequence's calls go through seek, which captures the start value on
 * first use.
 */
#include "engine/Tween.h"

#include "engine/Node.h"

#include <algorithm>

namespace Engine {

void TweenBase::setTarget(Node* node) {
    _targetNode = node;
    // The raw pointer serves only for comparison; this token tells whether the node is alive.
    _target = node ? node->lifeToken() : std::weak_ptr<void>();
    _hasTarget = node != nullptr;
}

Tween::Tween(float duration, std::function<void()> begin, std::function<void(float)> apply)
    : _duration(std::max(0.f, duration)), _begin(std::move(begin)), _apply(std::move(apply)) {}

void Tween::ensureStarted() {
    if (_started) return;
    _started = true;
    if (_begin) _begin();
}

void Tween::seek(float localTime) {
    ensureStarted();
    // A zero duration counts as already at the end, avoiding a division by zero.
    const float t = _duration > 0 ? std::clamp(localTime / _duration, 0.f, 1.f) : 1.f;
    _apply(t >= 1 ? 1.f : evaluateEase(ease, t));
}

void Tween::finish() {
    if (_finished) return;
    seek(_duration);
    // Set before the callback, so a completing kill from inside it does not finish twice.
    _finished = true;
    if (onComplete) onComplete();
}

void Tween::rewind() {
    // The start value captured first is kept, so a new pass begins from the same state.
    if (_started) _apply(0);
    _finished = false;
}

bool Tween::advance(float dt) {
    if (_killed || _finished) return true;
    if (paused) return false;
    _elapsed += dt;
    if (_elapsed < delay) return false;
    const float local = _elapsed - delay;
    if (local >= _duration) {
        finish();
        return true;
    }
    seek(local);
    return false;
}

void Tween::kill(bool complete) {
    if (_killed) return;
    if (complete && !_finished && !targetGone()) finish();
    _killed = true;
}

} // namespace Engine
