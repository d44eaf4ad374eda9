#pragma once

#include "engine/AudioSamples.h"

#include <string>

namespace Engine {

// A sound known by name: 16-bit interleaved samples, shared by its copies.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    AudioSamples samples;

    float seconds() const {
        return samples.empty() ? 0.f : float(samples.size()) / float(channels) / float(sampleRate);
    }
};

} // namespace Engine
