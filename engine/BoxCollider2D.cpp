#include "engine/BoxCollider2D.h"

#include "engine/Node.h"

#include <cmath>

namespace Engine {

bool BoxCollider2D::overlapPoint(Vec2 world) const {
    const Vec2 local = node().inverseTransformPoint(world) - offset;
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

} // namespace Engine
