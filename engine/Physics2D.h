#pragma once

#include "engine/Vec2.h"

namespace Engine {

class BoxCollider2D;

// The little physics the game needs: which box touch area holds a point.
class Physics2D {
public:
    // A live collider containing the world point, or null.
    static BoxCollider2D* OverlapPoint(Vec2 world);
};

} // namespace Engine
