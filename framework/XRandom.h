#pragma once

#include <cstdint>
#include <random>

namespace Framework {

// The app's one random source, seeded once from the clock (or by Seed, for repeatable runs).
class XRandom {
public:
    static void Seed(std::uint32_t seed) { generator().seed(seed); }

    // A whole number from min up to max - 1; min when the range is empty.
    static int Range(int min, int max);
    // min + (max - min) * a fraction in [0, 1).
    static float Range(float min, float max) { return min + (max - min) * NextFloat(); }
    static bool NextBool() { return Range(0, 2) == 1; }
    // A number from 0 up to the largest int (excluded).
    static int NextInt();
    // A fraction in [0, 1).
    static float NextFloat();

private:
    static std::mt19937& generator();
};

} // namespace Framework
