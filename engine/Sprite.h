#pragma once

#include "engine/Vec2.h"

#include <string>

namespace Engine {

// A picture: the name of a shape the art library draws, and its native size in reference
// pixels (used by "set native size"). An empty shape is no picture.
struct Sprite {
    std::string shape;
    Vec2 nativeSize{100, 100};

    bool empty() const { return shape.empty(); }
    bool operator==(const Sprite&) const = default;
};

} // namespace Engine
