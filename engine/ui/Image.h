#pragma once

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine::Ui {

// Draws a sprite over its rectangle, or a plain tinted rectangle when it has none.
class Image : public Graphic {
public:
    Sprite sprite;
    // Keep the sprite's native aspect inside the rectangle.
    bool preserveAspect = false;
    // Draw nothing (a touch area only).
    bool invisible = false;
};

} // namespace Engine::Ui
