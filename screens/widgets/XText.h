#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace Engine::Ui {
class Text;
}

namespace Screens {

// A label that remembers the value it was given, whatever its control shows since.
class XText : public Engine::Component {
public:
    // Throws std::invalid_argument without a text control.
    explicit XText(Engine::Ui::Text* text);

    const std::string& Value() const { return _value; }
    void SetValue(const std::string& value);
    void SetColor(Engine::Color color);
    // Shows the remembered value again.
    void callSetter();

private:
    Engine::Handle<Engine::Ui::Text> _text;
    std::string _value;
};

} // namespace Screens
