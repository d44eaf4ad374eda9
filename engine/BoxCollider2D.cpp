/*
 * Tests world points against a box in its node's own space, and keeps a shared list of live
 * colliders that the enable and disable hooks maintain.
 */
#include "engine/BoxCollider2D.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Engine {

namespace {
std::vector<BoxCollider2D*>& liveColliders() {
    static std::vector<BoxCollider2D*> colliders;
    return colliders;
}
} // namespace

bool BoxCollider2D::overlapPoint(Vec2 world) const {
    const Vec2 local = node().inverseTransformPoint(world) - offset;
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

const std::vector<BoxCollider2D*>& BoxCollider2D::live() {
    return liveColliders();
}

void BoxCollider2D::onEnable() {
    liveColliders().push_back(this);
}

void BoxCollider2D::onDisable() {
    // From the back: colliders mostly go last to first (a stage's cells recycled).
    auto& live = liveColliders();
    const auto it = std::find(live.rbegin(), live.rend(), this);
    // A reverse iterator's base() lies one element further on, so stepping first makes erase hit
    // the match itself.
    if (it != live.rend()) live.erase(std::next(it).base());
}

} // namespace Engine
