#pragma once

#include "engine/synth/SoundBank.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// Makes the program's sounds on a thread of its own, each when it is first wanted: none is made
// on the frame thread, and none before anything asks for it (a run that plays no sound makes
// none). The clips are expected in AudioClips from construction on, so the game knows every
// name at once; the first look for one asks for it, and it lands in AudioClips the moment it is
// made. A sound asked for before then is the player's to skip or hold. Destruction stops the
// thread within a few milliseconds, dropping the clip it was making.
class SoundBaker {
public:
    explicit SoundBaker(std::vector<SoundBank::Recipe> recipes);
    SoundBaker(const SoundBaker&) = delete;
    SoundBaker& operator=(const SoundBaker&) = delete;

    // Waits until every clip asked for so far is made.
    void finish();

private:
    // What the thread is to make; AudioClips' requests hold it weakly, so it may go first.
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
