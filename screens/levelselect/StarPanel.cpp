/*
 * Writes the progress text and picks the star's sprite and tint from whether the count is above
 * zero: 0 of 250 gives the grey star, 1 of 250 the gold one.
 */
#include "screens/levelselect/StarPanel.h"

#include "engine/ui/Image.h"
#include "screens/widgets/XText.h"

#include <string>

namespace Screens {

void StarPanel::Display(int current, int max) {
    if (_image) {
        _image->sprite = current > 0 ? _enable : _disable;
        _image->setColor(current > 0 ? _enableColor : _disableColor);
    }
    if (Text) Text->SetValue(std::to_string(current) + "/" + std::to_string(max));
}

} // namespace Screens
