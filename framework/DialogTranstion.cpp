/*
 * Guards both animations with one flag, set before the subclass hook runs and cleared only by the
 * callback from finishedCallback(), so a subclass must run that callback when its animation ends.
 */
#include "framework/DialogTranstion.h"

namespace Framework {

void DialogTranstion::Show(float durationInSeconds) {
    if (_isLoading) return;
    _isLoading = true;
    show(durationInSeconds);
}

void DialogTranstion::Hide(float durationInSeconds) {
    if (_isLoading) return;
    _isLoading = true;
    hide(durationInSeconds);
}

std::function<void()> DialogTranstion::finishedCallback() {
    return [self = handle<DialogTranstion>()] {
        if (DialogTranstion* transition = self.get()) transition->_isLoading = false;
    };
}

} // namespace Framework
