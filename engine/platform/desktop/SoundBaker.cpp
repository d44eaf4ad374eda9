/*
 * Makes sounds on a thread of its own, each when it is first asked for. AudioClips gets a request
 * function per recipe, which queues the recipe's index; the thread takes the indexes in order,
 * makes the clips and adds them to AudioClips. The queue's mutex guards both the waiting list and
 * the busy flag.
 */
#include "engine/synth/SoundBaker.h"

#include "engine/App.h"
#include "engine/AudioClips.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

namespace {
// What the thread is to make; AudioClips' requests hold it weakly, so it may go first.
struct BakeQueue {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable idle;
    std::deque<size_t> waiting; // recipe indexes
    bool busy = false;
};

void bake(const std::vector<SoundBank::Recipe>& recipes, BakeQueue& queue, std::stop_token stop) {
    std::unique_lock lock(queue.mutex);
    // False, ending the thread, only once a stop is asked for and nothing waits.
    while (queue.wake.wait(lock, stop, [&] { return !queue.waiting.empty(); })) {
        const SoundBank::Recipe& recipe = recipes[queue.waiting.front()];
        queue.waiting.pop_front();
        // Set under the same lock as the pop, so finish() never sees an empty queue while a clip
        // is still being made.
        queue.busy = true;
        // Requests can queue up while the clip is made.
        lock.unlock();
        auto clip = SoundBank::tryMake(recipe, stop);
        if (clip && !stop.stop_requested()) {
            AudioClips::add(std::move(*clip));
            App::wake(); // a frame at rest may wait for it
        }
        lock.lock();
        queue.busy = false;
        queue.idle.notify_all();
    }
}
} // namespace

struct SoundBaker::Maker {
    explicit Maker(std::vector<SoundBank::Recipe> made) : recipes(std::move(made)) {}
    std::vector<SoundBank::Recipe> recipes;
    std::shared_ptr<BakeQueue> queue = std::make_shared<BakeQueue>();
    std::jthread thread; // last: it stops and joins before the queue goes
};

SoundBaker::SoundBaker(std::vector<SoundBank::Recipe> recipes)
    : _maker(std::make_unique<Maker>(std::move(recipes))) {
    // Started once the maker is complete; the plain pointer holds because the thread is joined
    // before the recipes go.
    _maker->thread = std::jthread(
        [maker = _maker.get()](std::stop_token stop) { bake(maker->recipes, *maker->queue, stop); });
    for (size_t i = 0; i < _maker->recipes.size(); ++i)
        AudioClips::expect(_maker->recipes[i].name, [i, weak = std::weak_ptr<BakeQueue>(_maker->queue)] {
            const auto queue = weak.lock();
            if (!queue) return;
            std::lock_guard lock(queue->mutex);
            queue->waiting.push_back(i);
            queue->wake.notify_one();
        });
}

// Defined here, where Maker is a complete type, as unique_ptr needs to delete it.
SoundBaker::~SoundBaker() = default;

void SoundBaker::finish() {
    BakeQueue& queue = *_maker->queue;
    std::unique_lock lock(queue.mutex);
    // Waits for the sounds asked for so far, not for every recipe; with none asked for it returns
    // at once.
    queue.idle.wait(lock, [&] { return queue.waiting.empty() && !queue.busy; });
}

} // namespace Engine
