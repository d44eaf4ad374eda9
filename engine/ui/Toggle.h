#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

// Two states; a click flips it. Setting the state reports the change when it differs.
class Toggle : public Selectable {
public:
    bool isOn() const { return _isOn; }
    void setIsOn(bool on);
    Event<bool> onValueChanged;
    // Raised on every click, whether or not the state changes.
    Event<> onClick;

protected:
    void click() override;

private:
    bool _isOn = false;
};

} // namespace Engine::Ui
