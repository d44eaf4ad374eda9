#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {

// A colour channel of the engine (0..1, possibly out of range after tweening) as SDL's byte.
inline Uint8 sdlChannel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

} // namespace Engine
