#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace Engine {

// A box touch area centred on its node (plus offset), scaled and turned with the node.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size(size) {}

    bool overlapPoint(Vec2 world) const;

    Vec2 size{1, 1};
    Vec2 offset;
};

} // namespace Engine
