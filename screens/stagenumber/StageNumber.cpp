/*
 * Gives one grid cell its look for a number and state, and passes a tap on its button along as the
 * cell's own event with the cell as argument. Init adds a handler on each call, so a second call
 * would make one tap raise OnClicked twice. Display can be called again for the same cell.
 */
#include "screens/stagenumber/StageNumber.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"

#include <string>

namespace Screens {

void StageNumber::Init() {
    Button->OnClicked.add([this](XButton& target) { click(target); });
}

void StageNumber::Display(int number, State state) {
    _number = number;
    _state = state;
    // A name per number, so a scripted run can find the cell.
    node().setName("StageNumber" + std::to_string(number));
    StageNumberLabel->SetValue(std::to_string(number));
    _starImage->node().setActive(state != State::Locked);
    if (_lockImage) _lockImage->node().setActive(state == State::Locked);
    Button->SetEnable(state != State::Locked);
    switch (state) {
    // The star is hidden in this state, so its sprite and colour are left as they were.
    case State::Locked:
        _panelColor->setColor(_lockColor);
        StageNumberLabel->SetColor(_numberLockColor);
        break;
    case State::Unlocked:
        _starImage->sprite = _starEmpty;
        _starImage->setColor(_starEmptyColor);
        _panelColor->setColor(_unlockColor);
        StageNumberLabel->SetColor(_numberUnlockColor);
        break;
    case State::Passed:
        _starImage->sprite = _starFill;
        _starImage->setColor(_starFillColor);
        _panelColor->setColor(_passColor);
        StageNumberLabel->SetColor(_numberPassColor);
        break;
    }
}

void StageNumber::click(XButton&) {
    OnClicked(this);
}

} // namespace Screens
