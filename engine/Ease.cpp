/*
 * Maps a tween's progress t to an eased value with one formula per curve; evaluateEase picks the
 * curve and leaves the longer ones to helpers.
 */
#include "engine/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr float backOvershoot = 1.70158f;

// Four parabolas of equal steepness: the shift centres each on its low point and the constant
// lifts it so that neighbours meet at 1. At t = 2 / d the second gives 7.5625 * (0.5 / 2.75)^2 +
// 0.75 = 1.
float outBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float inOutElastic(float t) {
    // The formulas below only come close to 0 and 1 at the ends, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    constexpr float period = 0.45f; // amplitude 1
    constexpr float s = period / 4;
    const float twoPi = 2 * std::numbers::pi_v<float>;
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.f, 10 * t) * std::sin((t - s) * twoPi / period);
    return std::pow(2.f, -10 * t) * std::sin((t - s) * twoPi / period) * 0.5f + 1;
}

float inOutBack(float t) {
    const float s = backOvershoot * 1.525f;
    t *= 2;
    // Dips below 0 before rising: t = 0.25 gives about -0.1.
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}
} // namespace

float evaluateEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic: {
        const float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::OutBack: {
        const float u = t - 1;
        return u * u * ((backOvershoot + 1) * u + backOvershoot) + 1;
    }
    case Ease::InOutBack:
        return inOutBack(t);
    case Ease::InOutElastic:
        return inOutElastic(t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        // Each half is outBounce at half height, the first mirrored: t = 0.25 gives (1 - 0.765625)
        // * 0.5, about 0.117.
        return t < 0.5f ? (1 - outBounce(1 - 2 * t)) * 0.5f : outBounce(2 * t - 1) * 0.5f + 0.5f;
    }
    return t;
}

} // namespace Engine
