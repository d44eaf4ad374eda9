/*
 * Holds an on/off state; a click raises onClick before flipping it.
 */
#include "engine/ui/Toggle.h"

namespace Engine::Ui {

void Toggle::setIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    onValueChanged(on);
}

void Toggle::click() {
    onClick();
    setIsOn(!_isOn);
}

} // namespace Engine::Ui
