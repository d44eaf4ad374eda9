#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace Engine::Ui {

// A UI element a finger can press: buttons and toggles. While pressed it shrinks a little,
// and it is dimmed when not interactable, so every control gives feedback without extra art.
class Selectable : public Component {
public:
    bool interactable = true;
    // Whether it and every canvas group above it accept input.
    bool acceptsInput() const;

    // Touch dispatch.
    virtual void press();
    virtual void release(bool inside);
    bool pressed() const { return _pressed; }

protected:
    virtual void click() = 0;

private:
    bool _pressed = false;
};

} // namespace Engine::Ui
