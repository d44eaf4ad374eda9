/*
 * Passes taps from a toolkit button to the owner's handlers and then plays a sound. awake picks
 * the source and subscribes, and onDestroy unsubscribes. The controls are held by handle and
 * checked at each use, so a missing one is skipped.
 */
#include "screens/widgets/XButton.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundManager.h"

#include <stdexcept>

namespace Screens {

XButton::XButton() : XButton(Layout{}) {}

XButton::XButton(Layout layout)
    : _optImage(Engine::handleOf(layout.Image)), _optAudioId(std::move(layout.AudioId)),
      _optButton(Engine::handleOf(layout.Button)), _optText(Engine::handleOf(layout.Text)) {}

Engine::Ui::Button* XButton::clickSource() const {
    if (auto* button = _optButton.get()) return button;
    return node().getComponent<Engine::Ui::Button>();
}

void XButton::awake() {
    Engine::Ui::Button* source = clickSource();
    if (!source) throw std::logic_error("XButton on " + node().name() + " has no button to take taps from");
    // Remembers the button actually subscribed to, so that the id is later removed from that same
    // one.
    _clickSource = Engine::handleOf(source);
    _clickId = source->onClick.add([this] { onToolkitClick(); });
}

void XButton::onDestroy() {
    // The toolkit button may outlive this widget (a different node).
    if (auto* source = _clickSource.get()) source->onClick.remove(_clickId);
}

void XButton::onToolkitClick() {
    if (!_isEnable) return;
    // The sound comes after the handlers and still reads this object, so a handler must not
    // destroy the button directly.
    OnClicked(*this);
    if (auto* sound = SoundManager::Instance())
        sound->PlaySE(_optAudioId.empty() ? C::Audio::Sound::ButtonClick : _optAudioId);
}

void XButton::SetColor(Engine::Color color) {
    if (auto* image = _optImage.get()) image->setColor(color);
}

void XButton::SetEnable(bool enable) {
    _isEnable = enable;
    // Only a button given in the layout is greyed out; for one found on the node, the check in
    // onToolkitClick alone stops the taps.
    if (auto* button = _optButton.get()) button->interactable = enable;
}

void XButton::SetText(const std::string& text) {
    _text = text;
    if (auto* label = _optText.get()) label->text = text;
}

} // namespace Screens
