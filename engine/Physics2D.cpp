/*
 * Hit-tests a world point against the live box colliders; the first match in live() order wins.
 */
#include "engine/Physics2D.h"

#include "engine/BoxCollider2D.h"

namespace Engine {

BoxCollider2D* Physics2D::OverlapPoint(Vec2 world) {
    for (BoxCollider2D* box : BoxCollider2D::live())
        if (box->overlapPoint(world)) return box;
    return nullptr;
}

} // namespace Engine
