#include "engine/Physics2D.h"

#include "engine/App.h"
#include "engine/BoxCollider2D.h"
#include "engine/Node.h"

namespace Engine {

BoxCollider2D* Physics2D::OverlapPoint(Vec2 world) {
    BoxCollider2D* hit = nullptr;
    App::get().forEachRoot([&](Node& root) {
        if (hit) return;
        for (BoxCollider2D* box : root.getComponentsInChildren<BoxCollider2D>())
            if (box->isActiveAndEnabled() && box->overlapPoint(world)) {
                hit = box;
                return;
            }
    });
    return hit;
}

} // namespace Engine
