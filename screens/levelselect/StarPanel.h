#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace Engine::Ui {
class Image;
}

namespace Screens {

class XText;

// A star and "{current}/{max}": the star is filled once anything is complete.
class StarPanel : public Engine::Component {
public:
    XText* Text = nullptr;
    Engine::Ui::Image* _image = nullptr;
    // The filled and the empty star: the art has one star shape, so the two pictures differ in
    // their tint.
    Engine::Sprite _enable{"star"};
    Engine::Sprite _disable{"star"};
    Engine::Color _enableColor{1.00f, 0.80f, 0.25f};
    Engine::Color _disableColor{0.5f, 0.5f, 0.5f, 0.35f};

    void Display(int current, int max);
};

} // namespace Screens
