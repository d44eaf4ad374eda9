#include "framework/FadeDialogTransition2.h"

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Framework {

void FadeDialogTransition2::beforeShow() {
    // The full size is read before the height is set to 0, as show() needs it for its target.
    const Engine::Vec2 size = _panel.size();
    _width = size.x;
    _height = size.y;
    _panel.setSize({_width, 0});
    _bg.alpha = 0;
}

// The back easing overshoots past both ends; below zero the panel would turn inside out, so its
// height stops at zero there (the mask of a panel of no height hides everything on it).
std::shared_ptr<Engine::Tween> FadeDialogTransition2::fold(float to, float seconds) {
    auto from = std::make_shared<float>();
    auto tween = std::make_shared<Engine::Tween>(
        seconds, [this, from] { *from = _panel.size().y; },
        [this, from, to](float t) {
            _panel.setSize({_width, std::max(0.f, *from + (to - *from) * t)});
        });
    tween->setTarget(&_panel.node());
    tween->ease = Engine::Ease::InOutBack;
    Engine::App::get().tweens().add(tween);
    return tween;
}

void FadeDialogTransition2::show(float durationInSeconds) {
    auto unfold = fold(_height, 0.9f * durationInSeconds);
    unfold->delay = 0.1f * durationInSeconds;
    unfold->onComplete = finishedCallback();
    Engine::Tweens::alpha(_bg, 1, 0.8f * durationInSeconds);
}

void FadeDialogTransition2::hide(float durationInSeconds) {
    Engine::Tweens::alpha(_bg, 0, durationInSeconds)->onComplete = finishedCallback();
    fold(0, durationInSeconds);
}

} // namespace Framework
