/*
 * Marks the cover busy before calling show2() or hide2(), so a subclass may call finished() from
 * inside them.
 */
#include "framework/SceneTransition.h"

namespace Framework {

void SceneTransition::Show(float durationInSeconds) {
    if (_isLoading) return;
    _isLoading = true;
    show2(durationInSeconds);
}

void SceneTransition::Hide(float durationInSeconds) {
    if (_isLoading) return;
    _isLoading = true;
    hide2(durationInSeconds);
}

} // namespace Framework
