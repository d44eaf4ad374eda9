#pragma once

#include "engine/synth/SoundBank.h"

#include <memory>
#include <vector>

namespace Engine {

// Makes the program's sounds, each when it is first wanted: none before anything asks for it (a
// run that plays no sound makes none). The clips are expected in AudioClips from construction
// on, so the game knows every name at once; the first look for one asks for it, and it lands in
// AudioClips the moment it is made. A sound asked for before then is the player's to skip or
// hold. Where the platform has threads (the desktop) the clips are made on a thread of their
// own, never on the frame thread, and destruction stops it within a few milliseconds, dropping
// the clip it was making; the browser build makes each on the frame thread when asked for.
class SoundBaker {
public:
    explicit SoundBaker(std::vector<SoundBank::Recipe> recipes);
    ~SoundBaker();
    SoundBaker(const SoundBaker&) = delete;
    SoundBaker& operator=(const SoundBaker&) = delete;

    // Waits until every clip asked for so far is made.
    void finish();

private:
    struct Maker; // the platform's: the recipes, and a thread with its queue where there are threads
    std::unique_ptr<Maker> _maker;
};

} // namespace Engine
