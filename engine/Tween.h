#pragma once

#include "engine/Ease.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Engine {

class Node;

// One running animation, or a sequence of them. Owned by the tween manager; it dies with its
// target node.
class TweenBase {
public:
    virtual ~TweenBase() = default;

    // Advances by dt seconds; returns true once finished.
    virtual bool advance(float dt) = 0;
    // Stops the tween; with complete, it first jumps to its end (and runs its completion).
    virtual void kill(bool complete) = 0;
    // Seconds before it next moves anything: what is left of its delay.
    virtual float secondsToMove() const = 0;
    // Seconds before it ends (and runs what its completion runs); infinity while it loops on.
    virtual float secondsToEnd() const = 0;

    bool targetGone() const { return _hasTarget && _target.expired(); }
    bool targets(const Node* node) const { return _targetNode == node && !targetGone(); }
    bool killed() const { return _killed; }
    const Node* targetNode() const { return _targetNode; }
    void setTarget(Node* node);

    bool paused = false;

protected:
    bool _killed = false;

private:
    Node* _targetNode = nullptr;
    std::weak_ptr<void> _target;
    bool _hasTarget = false;
};

// A tween of one value from its value at start to an end value over a duration.
class Tween : public TweenBase {
public:
    // begin captures the start value when the tween starts (after its delay); apply gets the
    // eased progress 0..1.
    Tween(float duration, std::function<void()> begin, std::function<void(float)> apply);

    bool advance(float dt) override;
    void kill(bool complete) override;
    float secondsToMove() const override { return _started ? 0.f : std::max(0.f, delay - _elapsed); }
    float secondsToEnd() const override { return std::max(0.f, delay + _duration - _elapsed); }

    float duration() const { return _duration; }
    float delay = 0;
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;

    // Sequence side: jump to a point of the tween's own timeline (delay excluded).
    void seek(float localTime);
    void finish();
    void rewind();

private:
    void ensureStarted();

    float _duration;
    float _elapsed = 0;
    bool _started = false;
    bool _finished = false;
    std::function<void()> _begin;
    std::function<void(float)> _apply;
};

} // namespace Engine
