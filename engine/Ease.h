#pragma once

namespace Engine {

// Easing curves (Penner's formulas). Linear is the default of every tween.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutBack,
    InOutBack,
    InOutElastic,
    OutBounce,
    InOutBounce
};

float evaluateEase(Ease ease, float t);

} // namespace Engine
