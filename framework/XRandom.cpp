#include "framework/XRandom.h"

#include <chrono>
#include <limits>

namespace Framework {

std::mt19937& XRandom::generator() {
    // Seeded with the low 32 bits of the time in 100-nanosecond ticks.
    static std::mt19937 _random(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, 10'000'000>>>(
            std::chrono::system_clock::now().time_since_epoch())
            .count()));
    return _random;
}

int XRandom::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

int XRandom::NextInt() {
    return Range(0, std::numeric_limits<int>::max());
}

float XRandom::NextFloat() {
    // 24 random bits: every value is exact in a float and below 1.
    return static_cast<float>(generator()() >> 8) / 16777216.0f;
}

} // namespace Framework
