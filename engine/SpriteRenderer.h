#pragma once

#include "engine/Colorable.h"
#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"

namespace Engine {

// Draws a sprite in the world, centred on its node, `size` world units large before the
// node's scale. Higher sorting orders draw later (on top).
class SpriteRenderer : public Component, public Colorable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, Vec2 size = {1, 1}, int sortingOrder = 0)
        : sprite(std::move(sprite)), size(size), sortingOrder(sortingOrder) {}

    Color color() const override { return _color; }
    void setColor(Color color) override { _color = color; }

    Sprite sprite;
    Vec2 size{1, 1};
    int sortingOrder = 0;

private:
    Color _color;
};

} // namespace Engine
