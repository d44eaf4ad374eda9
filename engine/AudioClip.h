#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A sound known by name: 16-bit interleaved samples.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    float seconds() const {
        return samples.empty() ? 0.f : float(samples.size()) / float(channels) / float(sampleRate);
    }
};

} // namespace Engine
