#pragma once

#include "engine/synth/SoundBank.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// Makes the program's sounds on a thread of its own, so that none is made on the frame thread
// or before the first frame: each clip lands in AudioClips the moment it is made, and a sound
// asked for before then is the player's to skip or hold. The clips are expected in AudioClips
// from construction on, so the game knows every name at once. Once started, the baker makes
// the clips in their order, and one made on request as soon as it is first looked for (ahead
// of the rest). Destruction stops the thread within a few milliseconds, dropping the clip it
// was making.
class SoundBaker {
public:
    explicit SoundBaker(std::vector<SoundBank::Recipe> recipes);
    SoundBaker(const SoundBaker&) = delete;
    SoundBaker& operator=(const SoundBaker&) = delete;

    // Starts the thread; again does nothing.
    void start();
    // Once started: waits until every clip asked for so far is made.
    void finish();

private:
    // What the thread is to make; it outlives the baker in requests AudioClips still holds.
    struct Queue {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::condition_variable idle;
        std::deque<size_t> waiting; // recipe indexes
        bool busy = false;
    };
    void bake(std::stop_token stop);

    std::vector<SoundBank::Recipe> _recipes;
    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
    std::jthread _thread; // last: it stops and joins before the rest goes
};

} // namespace Engine
