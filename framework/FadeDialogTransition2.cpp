/*
 * Animates the backdrop's alpha and the panel's height side by side, with one of the two tweens
 * ending the busy state.
 */
#include "framework/FadeDialogTransition2.h"

#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Framework {

void FadeDialogTransition2::beforeShow() {
    // The full size is read before the height is set to 0, as show() needs it for its target.
    const Engine::Vec2 size = _panel.size();
    _width = size.x;
    _height = size.y;
    _panel.setSize({_width, 0});
    _bg.alpha = 0;
}

void FadeDialogTransition2::show(float durationInSeconds) {
    // For 0.5 s the panel waits 0.05 s and unfolds for 0.45 s, outlasting the backdrop's 0.4 s, so
    // its tween reports the end.
    auto unfold = Engine::Tweens::size(_panel, {_width, _height}, 0.9f * durationInSeconds);
    unfold->delay = 0.1f * durationInSeconds;
    unfold->ease = Engine::Ease::InOutBack;
    unfold->onComplete = finishedCallback();
    Engine::Tweens::alpha(_bg, 1, 0.8f * durationInSeconds);
}

void FadeDialogTransition2::hide(float durationInSeconds) {
    Engine::Tweens::alpha(_bg, 0, durationInSeconds)->onComplete = finishedCallback();
    Engine::Tweens::size(_panel, {_width, 0}, durationInSeconds)->ease = Engine::Ease::InOutBack;
}

} // namespace Framework
