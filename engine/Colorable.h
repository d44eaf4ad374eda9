#pragma once

#include "engine/Color.h"

namespace Engine {

// Anything drawn with a tint: sprites, images, texts. Fade and colour tweens work on it.
class Colorable {
public:
    virtual ~Colorable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
};

} // namespace Engine
