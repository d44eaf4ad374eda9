#pragma once

#include "engine/synth/SoundBank.h"

#include <thread>
#include <vector>

namespace Engine {

// Makes the program's sounds on a thread of its own, so that none is made on the frame thread
// or before the first frame: each clip lands in AudioClips the moment it is made, and a sound
// asked for before then is the player's to skip or hold. The clips are expected in AudioClips
// from construction on, so the game knows every name at once. Destruction stops the thread
// within a few milliseconds, dropping the clip it was making.
class SoundBaker {
public:
    explicit SoundBaker(std::vector<SoundBank::Recipe> recipes);
    ~SoundBaker();
    SoundBaker(const SoundBaker&) = delete;
    SoundBaker& operator=(const SoundBaker&) = delete;

    // Starts making the clips in the order given; while they are being made, again does nothing.
    void start();
    // Waits until every clip is made (or the baker stopped).
    void finish();

private:
    void bake(std::stop_token stop);

    std::vector<SoundBank::Recipe> _recipes;
    std::jthread _thread;
};

} // namespace Engine
