#pragma once

#include <cstdint>
#include <vector>

namespace Stages {

// A small random source with the same output on every platform and standard library (the
// standard distributions are not), so one seed always gives the same stages and ratings.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, bound); bound must be positive.
    int Below(int bound) {
        return static_cast<int>((static_cast<unsigned __int128>(Next()) * static_cast<unsigned>(bound)) >>
                                64);
    }
    // Uniform in [low, high], inclusive.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    bool Chance(double probability) { return Unit() < probability; }

    template <typename T> const T& Pick(const std::vector<T>& items) {
        return items[Below(static_cast<int>(items.size()))];
    }

    // Mixes two numbers into one seed, so each piece of work gets its own stream.
    static std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
        Rng rng(a ^ (b * 0xD6E8FEB86659FD93ull));
        return rng.Next();
    }

private:
    std::uint64_t _state;
};

} // namespace Stages
