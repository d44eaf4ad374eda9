/*
 * Mirrors a toolkit toggle in its own on/off state, picture and change event. Player taps and
 * SetIsOn both end in onChange, which updates the state, then the picture, then calls the
 * handlers.
 */
#include "screens/widgets/XToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundManager.h"

#include <stdexcept>

namespace Screens {

XToggle::XToggle(Layout layout)
    : _toggle(Engine::handleOf(layout.Toggle)), _icon(Engine::handleOf(layout.Icon)),
      _spriteOn(std::move(layout.SpriteOn)), _spriteOff(std::move(layout.SpriteOff)),
      _optImage(Engine::handleOf(layout.Image)) {
    if (!layout.Toggle) throw std::invalid_argument("XToggle needs a toggle");
}

void XToggle::awake() {
    Engine::Ui::Toggle& toggle = *_toggle.get();
    _changedId = toggle.onValueChanged.add([this](bool isOn) { onChange(isOn); });
    // The sound is tied to taps and not to value changes, so it has its own subscription.
    _clickId = toggle.onClick.add([] {
        if (auto* sound = SoundManager::Instance()) sound->PlaySE(C::Audio::Sound::ButtonClick);
    });
    // Takes over the toggle's starting state without raising OnChange.
    _isOn = toggle.isOn();
    showIcon();
}

void XToggle::onDestroy() {
    if (auto* toggle = _toggle.get()) {
        toggle->onValueChanged.remove(_changedId);
        toggle->onClick.remove(_clickId);
    }
}

void XToggle::SetIsOn(bool isOn) {
    // Also ends loops in which a handler sets the value it has just been told.
    if (isOn == _isOn) return;
    Engine::Ui::Toggle* toggle = _toggle.get();
    // Moving the toolkit toggle reports the change back through onChange; only when it is
    // already there does the change have to be run here.
    if (toggle && toggle->isOn() != isOn)
        toggle->setIsOn(isOn);
    else
        onChange(isOn);
}

void XToggle::onChange(bool isOn) {
    // Set before the handlers run, so IsOn already gives them the new value.
    _isOn = isOn;
    showIcon();
    OnChange(isOn);
}

void XToggle::showIcon() {
    if (auto* icon = _icon.get()) icon->sprite = _isOn ? _spriteOn : _spriteOff;
}

void XToggle::SetColor(Engine::Color color) {
    if (auto* image = _optImage.get()) image->setColor(color);
}

} // namespace Screens
