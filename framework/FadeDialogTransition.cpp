/*
 * Tweens the group's alpha between 0 and 1, starting from the 0 set in beforeShow(). Both tweens
 * end in finishedCallback(), without which later requests would be dropped.
 */
#include "framework/FadeDialogTransition.h"

#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Framework {

void FadeDialogTransition::beforeShow() {
    _alphaGroup.alpha = 0;
}

void FadeDialogTransition::show(float durationInSeconds) {
    Engine::Tweens::alpha(_alphaGroup, 1, durationInSeconds)->onComplete = finishedCallback();
}

void FadeDialogTransition::hide(float durationInSeconds) {
    Engine::Tweens::alpha(_alphaGroup, 0, durationInSeconds)->onComplete = finishedCallback();
}

} // namespace Framework
