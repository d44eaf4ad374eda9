#pragma once

#include "engine/Colorable.h"
#include "engine/Component.h"

namespace Engine::Ui {

// A UI element that draws something in its rectangle. raycastTarget elements take touches
// (and stop them reaching what is behind).
class Graphic : public Component, public Colorable {
public:
    Color color() const override { return _color; }
    void setColor(Color color) override { _color = color; }
    bool raycastTarget = true;

private:
    Color _color;
};

} // namespace Engine::Ui
