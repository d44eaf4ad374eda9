/*
 * Shares ownership of the running tweens, advances them and drops those killed or without their
 * target.
 */
#include "engine/TweenManager.h"

#include <algorithm>

namespace Engine {

void TweenManager::add(std::shared_ptr<TweenBase> tween) {
    _tweens.push_back(std::move(tween));
}

void TweenManager::remove(const TweenBase* tween) {
    std::erase_if(_tweens, [tween](const auto& t) { return t.get() == tween; });
}

void TweenManager::tick(float dt) {
    // Completion callbacks may start or kill tweens: run over a snapshot, sweep afterwards.
    const auto snapshot = _tweens;
    for (const auto& tween : snapshot) {
        if (tween->killed() || tween->targetGone()) continue;
        // Marks a finished tween killed, which is what the sweep below looks for.
        if (tween->advance(dt)) tween->kill(false);
    }
    std::erase_if(_tweens, [](const auto& t) { return t->killed() || t->targetGone(); });
}

void TweenManager::killAll(const Node* target, bool complete) {
    const auto snapshot = _tweens;
    // Killed tweens stay in the list, and in count(), until tick sweeps them.
    for (const auto& tween : snapshot)
        if (tween->targets(target)) tween->kill(complete);
}

} // namespace Engine
