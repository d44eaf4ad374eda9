#pragma once

#include "engine/Tween.h"

#include <memory>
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
    // Kills every tween on the node (with complete: jumping to their ends first).
    void killAll(const Node* target, bool complete = false);
    void clear() { _tweens.clear(); }
    size_t count() const { return _tweens.size(); }

private:
    std::vector<std::shared_ptr<TweenBase>> _tweens;
};

} // namespace Engine
