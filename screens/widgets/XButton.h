#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <string>

namespace Engine::Ui {
class Button;
class Image;
class Text;
} // namespace Engine::Ui

namespace Screens {

// The button every screen uses: its owner's click handlers, then a click sound. Taps come from
// the toolkit button given in the layout, or else the one on the widget's own node.
class XButton : public Engine::Component {
public:
    // What the layout binds; everything is optional.
    struct Layout {
        Engine::Ui::Button* Button = nullptr; // its interactable state follows Enable
        Engine::Ui::Image* Image = nullptr;   // the face, coloured by SetColor
        Engine::Ui::Text* Text = nullptr;     // shows Text
        std::string AudioId;                  // the effect of a click; empty means "click"
    };
    using ClickHandler = Engine::Event<XButton&>::Handler;

    XButton();
    explicit XButton(Layout layout);

    // The owner's handlers, run in the order they were added; add returns the id remove takes.
    Engine::Event<XButton&> OnClicked;
    void RemoveAllListeners() { OnClicked.clear(); }

    void SetColor(Engine::Color color);
    bool Enable() const { return _isEnable; }
    void SetEnable(bool enable);
    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onToolkitClick();
    Engine::Ui::Button* clickSource() const;

    Engine::Handle<Engine::Ui::Image> _optImage;
    std::string _optAudioId;
    Engine::Handle<Engine::Ui::Button> _optButton;
    Engine::Handle<Engine::Ui::Text> _optText;
    Engine::Handle<Engine::Ui::Button> _clickSource;
    int _clickId = 0;
    bool _isEnable = true;
    std::string _text;
};

} // namespace Screens
