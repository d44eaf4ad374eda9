/*
 * Runs tweens from one list and keeps an index of the same tweens by target node beside it.
 * Whatever leaves the list must leave the index too. A killed tween stays in both until a tick's
 * closing sweep, so the tick loop and secondsToMove skip it by its flag.
 */
#include "engine/TweenManager.h"

#include "engine/Node.h"

#include <algorithm>
#include <limits>

namespace Engine {

void TweenManager::add(std::shared_ptr<TweenBase> tween) {
    // The index copies the pointer first, because the move on the next line empties it.
    _byTarget[tween->targetNode()].push_back(tween);
    _tweens.push_back(std::move(tween));
}

void TweenManager::unindex(const TweenBase& tween) {
    const auto entry = _byTarget.find(tween.targetNode());
    if (entry == _byTarget.end()) return;
    std::erase_if(entry->second, [&tween](const auto& t) { return t.get() == &tween; });
    if (entry->second.empty()) _byTarget.erase(entry);
}

void TweenManager::remove(const TweenBase* tween) {
    std::erase_if(_tweens, [this, tween](const auto& t) {
        if (t.get() != tween) return false;
        unindex(*t);
        return true;
    });
}

void TweenManager::tick(float dt) {
    // Completion callbacks may start or kill tweens: run over a snapshot, sweep afterwards.
    const auto snapshot = _tweens;
    // A tween added by a callback is not in the snapshot, so it first advances on the next tick.
    for (const auto& tween : snapshot) {
        if (tween->killed() || tween->targetGone()) continue;
        if (tween->advance(dt)) tween->kill(false);
    }
    std::erase_if(_tweens, [this](const auto& t) {
        if (!t->killed() && !t->targetGone()) return false;
        unindex(*t);
        return true;
    });
}

void TweenManager::killAll(const Node* target, bool complete) {
    const auto entry = _byTarget.find(target);
    if (entry == _byTarget.end()) return;
    // A completion may start or kill tweens of this node: kill the ones there were.
    const auto mine = entry->second;
    for (const auto& tween : mine)
        if (tween->targets(target)) tween->kill(complete);
}

double TweenManager::secondsToMove() const {
    double first = std::numeric_limits<double>::infinity();
    for (const auto& t : _tweens) {
        if (t->paused || t->killed() || t->targetGone()) continue;
        const Node* target = t->targetNode();
        // A visible or targetless tween counts by its remaining delay, a hidden one by all that
        // remains: fresh, with delay 0.2 and duration 0.5, that is 0.2 against 0.7.
        first = std::min<double>(first, !target || target->activeInHierarchy() ? t->secondsToMove()
                                                                               : t->secondsToEnd());
    }
    return first;
}

void TweenManager::clear() {
    _tweens.clear();
    _byTarget.clear();
}

} // namespace Engine
