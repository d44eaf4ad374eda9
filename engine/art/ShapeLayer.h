#pragma once

#include "engine/Vec2.h"

#include <functional>

namespace Engine {

// One flat-toned part of a shape: a signed distance in pixels (origin at the box centre, y up)
// and its grey level; layers are painted bottom to top. A soft layer fades from full at its
// inside to nothing at its edge over `softness` pixels instead of a one-pixel edge (glows).
struct ShapeLayer {
    std::function<float(Vec2)> distance;
    float grey = 1;
    float softness = 0;
};

} // namespace Engine
