#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

#include <vector>

namespace Engine {

// A box touch area centred on its node (plus offset), scaled and turned with the node.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size(size) {}

    bool overlapPoint(Vec2 world) const;

    Vec2 size{1, 1};
    Vec2 offset;

    // Every live collider, in the order they became live; kept so a point query does not walk
    // the whole scene.
    static const std::vector<BoxCollider2D*>& live();

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace Engine
