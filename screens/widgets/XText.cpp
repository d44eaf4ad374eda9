/*
 * Writes text to a control and keeps its own copy, which survives the control.
 */
#include "screens/widgets/XText.h"

#include "engine/ui/Text.h"

#include <stdexcept>

namespace Screens {

XText::XText(Engine::Ui::Text* text) : _text(Engine::handleOf(text)) {
    if (!text) throw std::invalid_argument("XText needs a text control");
}

void XText::SetValue(const std::string& value) {
    // Stored first, because callSetter shows whatever is remembered.
    _value = value;
    callSetter();
}

void XText::SetColor(Engine::Color color) {
    if (auto* text = _text.get()) text->setColor(color);
}

void XText::callSetter() {
    if (auto* text = _text.get()) text->text = _value;
}

} // namespace Screens
