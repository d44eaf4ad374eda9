#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Sprite.h"

namespace Engine::Ui {
class Image;
}

namespace Screens {

class XButton;
class XText;

// One cell of the stage number grid: locked, unlocked or passed.
class StageNumber : public Engine::Component {
public:
    enum class State { Locked = 0, Unlocked = 1, Passed = 2 };

    // A passed stage stays playable even above the unlocked maximum.
    static State StateOf(bool passed, int number, int unlockedMax) {
        if (passed) return State::Passed;
        return number <= unlockedMax ? State::Unlocked : State::Locked;
    }

    Engine::Event<StageNumber*> OnClicked;

    XButton* Button = nullptr;
    XText* StageNumberLabel = nullptr;
    Engine::Ui::Image* _panelColor = nullptr;
    Engine::Ui::Image* _starImage = nullptr;
    // Shown on a locked number in the star's place.
    Engine::Ui::Image* _lockImage = nullptr;
    Engine::Sprite _starFill{"star"};
    Engine::Sprite _starEmpty{"star"};
    // The art has one star shape: the empty one is a faint tint of it.
    Engine::Color _starFillColor{1.00f, 0.80f, 0.25f};
    Engine::Color _starEmptyColor{1, 1, 1, 0.35f};
    Engine::Color _lockColor, _numberLockColor;
    Engine::Color _unlockColor, _numberUnlockColor;
    Engine::Color _passColor, _numberPassColor;

    int Number() const { return _number; }
    State CurrentState() const { return _state; }

    void Init();
    void Display(int number, State state);

private:
    void click(XButton& target);

    int _number = 0;
    State _state = State::Locked;
};

} // namespace Screens
