#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

namespace Engine::Ui {
class Image;
class Toggle;
} // namespace Engine::Ui

namespace Screens {

// A two-state switch with an on and an off picture; its owner's handlers hear every change,
// whether the player flipped it or code set it. Every tap clicks.
class XToggle : public Engine::Component {
public:
    struct Layout {
        Engine::Ui::Toggle* Toggle = nullptr; // required
        Engine::Ui::Image* Icon = nullptr;    // shows SpriteOn or SpriteOff
        Engine::Sprite SpriteOn;
        Engine::Sprite SpriteOff;
        Engine::Ui::Image* Image = nullptr; // coloured by SetColor
    };
    using ChangeHandler = Engine::Event<bool>::Handler;

    // Throws std::invalid_argument without a toggle.
    explicit XToggle(Layout layout);

    Engine::Event<bool> OnChange;
    void RemoveAllListeners() { OnChange.clear(); }

    bool IsOn() const { return _isOn; }
    // Moves the switch and runs the handlers once; the current value changes nothing.
    void SetIsOn(bool isOn);
    void SetColor(Engine::Color color);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onChange(bool isOn);
    void showIcon();

    Engine::Handle<Engine::Ui::Toggle> _toggle;
    Engine::Handle<Engine::Ui::Image> _icon;
    Engine::Sprite _spriteOn;
    Engine::Sprite _spriteOff;
    Engine::Handle<Engine::Ui::Image> _optImage;
    int _changedId = 0;
    int _clickId = 0;
    bool _isOn = false;
};

} // namespace Screens
