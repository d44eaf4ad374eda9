/*
 * A look for an expected clip queues its recipe's index; the worker thread pops it, makes the clip
 * and hands it to AudioClips. The mutex guards the waiting list and the busy flag, and is released
 * while a sound is made so that new requests need not wait for synthesis.
 */
#include "engine/synth/SoundBaker.h"

#include "engine/AudioClips.h"
#include "engine/Log.h"

#include <exception>

namespace Engine {

SoundBaker::SoundBaker(std::vector<SoundBank::Recipe> recipes)
    : _recipes(std::move(recipes)), _thread([this](std::stop_token stop) { bake(stop); }) {
    for (size_t i = 0; i < _recipes.size(); ++i)
        AudioClips::expect(_recipes[i].name, [i, weak = std::weak_ptr<Queue>(_queue)] {
            const auto queue = weak.lock();
            if (!queue) return;
            std::lock_guard lock(queue->mutex);
            queue->waiting.push_back(i);
            queue->wake.notify_one();
        });
}

void SoundBaker::finish() {
    std::unique_lock lock(_queue->mutex);
    // An empty list is not enough: an index is popped before its clip is made, and busy covers
    // that gap.
    _queue->idle.wait(lock, [this] { return _queue->waiting.empty() && !_queue->busy; });
}

void SoundBaker::bake(std::stop_token stop) {
    Queue& queue = *_queue;
    std::unique_lock lock(queue.mutex);
    // Once a stop is requested the wait returns the predicate at once, so indexes still waiting
    // are popped before the loop ends.
    while (queue.wake.wait(lock, stop, [&] { return !queue.waiting.empty(); })) {
        const SoundBank::Recipe& recipe = _recipes[queue.waiting.front()];
        queue.waiting.pop_front();
        queue.busy = true;
        lock.unlock();
        try {
            AudioClip clip = recipe.make(stop);
            if (!stop.stop_requested()) AudioClips::add(std::move(clip));
        } catch (const std::exception& e) {
            // One sound missing is silence where it would play, not a reason to stop the game.
            Log::error("cannot make the sound \"" + recipe.name + "\": " + e.what());
        }
        lock.lock();
        queue.busy = false;
        queue.idle.notify_all();
    }
}

} // namespace Engine
