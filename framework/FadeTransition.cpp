/*
 * Keeps the overlay's alpha and its node's active state in step: awake() clears both, show2()
 * activates the node before fading in, and hide2() deactivates it only once the fade out has
 * ended. Both fades report their end through finished().
 */
#include "framework/FadeTransition.h"

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"

namespace Framework {

void FadeTransition::awake() {
    _img.setColor(_img.color().withAlpha(0));
    node().setActive(false);
}

void FadeTransition::show2(float durationInSeconds) {
    node().setActive(true);
    auto tween = Engine::Tweens::fade(_img, _img.node(), 1, durationInSeconds);
    // Captures a handle instead of this, because the component may be gone when the tween
    // completes.
    tween->onComplete = [self = handle<FadeTransition>()] {
        if (FadeTransition* fade = self.get()) fade->finished();
    };
}

void FadeTransition::hide2(float durationInSeconds) {
    auto tween = Engine::Tweens::fade(_img, _img.node(), 0, durationInSeconds);
    tween->onComplete = [self = handle<FadeTransition>()] {
        if (FadeTransition* fade = self.get()) {
            fade->finished();
            fade->node().setActive(false);
        }
    };
}

} // namespace Framework
