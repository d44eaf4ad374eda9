#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A clip's 16-bit samples, made once and never changed, so copies share them: a voice that
// plays a clip holds its samples for as long as it sounds instead of a copy of its own.
class AudioSamples {
public:
    AudioSamples() = default;
    // Implicit: a clip is written with its samples, as a vector or listed.
    AudioSamples(std::vector<int16_t> samples)
        : AudioSamples(std::make_shared<const std::vector<int16_t>>(std::move(samples))) {}
    AudioSamples(std::initializer_list<int16_t> samples) : AudioSamples(std::vector<int16_t>(samples)) {}
    explicit AudioSamples(std::shared_ptr<const std::vector<int16_t>> samples)
        : _samples(std::move(samples)) {}

    size_t size() const { return _samples ? _samples->size() : 0; }
    bool empty() const { return size() == 0; }
    const int16_t* data() const { return _samples ? _samples->data() : nullptr; }
    const int16_t* begin() const { return data(); }
    const int16_t* end() const { return data() + size(); }
    int16_t operator[](size_t i) const { return (*_samples)[i]; }
    int16_t front() const { return _samples->front(); }
    int16_t back() const { return _samples->back(); }

private:
    std::shared_ptr<const std::vector<int16_t>> _samples;
};

} // namespace Engine
