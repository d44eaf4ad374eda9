#pragma once

#include "engine/Tween.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Node;

// Runs every live tween once per frame. Tweens whose target node is gone are dropped without
// touching it.
class TweenManager {
public:
    void add(std::shared_ptr<TweenBase> tween);
    // Takes a tween out of the manager (a sequence plays it from now on).
    void remove(const TweenBase* tween);
    void tick(float dt);
    // Kills every tween on the node (with complete: jumping to their ends first). Tweens that a
    // completion starts meanwhile keep running.
    void killAll(const Node* target, bool complete = false);
    void clear();
    size_t count() const { return _tweens.size(); }
    // Seconds before a tween next moves anything that shows: 0 while one runs, what is left of
    // the shortest delay while all wait, infinity when none is live. One on a hidden node counts
    // only by its end, when its completion runs (a loading spinner turns on out of sight).
    double secondsToMove() const;

private:
    void unindex(const TweenBase& tween);

    std::vector<std::shared_ptr<TweenBase>> _tweens;
    // The same tweens by target node, so that killing one node's tweens costs only theirs: a
    // stage start recycles every cell. A dead node's address may come back for a new node; its
    // old entries fail TweenBase::targets until the next sweep drops them.
    std::unordered_map<const Node*, std::vector<std::shared_ptr<TweenBase>>> _byTarget;
};

} // namespace Engine
