#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

// Reports a click when a press is released inside it while it is interactable.
class Button : public Selectable {
public:
    Event<> onClick;

protected:
    void click() override { onClick(); }
};

} // namespace Engine::Ui
