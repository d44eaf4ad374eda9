#pragma once

#include "framework/DialogTranstion.h"

#include <memory>

namespace Engine {
class Tween;
}

namespace Engine::Ui {
class CanvasGroup;
class RectTransform;
} // namespace Engine::Ui

namespace Framework {

// A dimmed backdrop that fades, and a panel that unfolds vertically with a slight overshoot,
// never below zero height.
// The panel needs a size of its own (not one stretched from its parent).
class FadeDialogTransition2 : public DialogTranstion {
public:
    FadeDialogTransition2(Engine::Ui::CanvasGroup& bg, Engine::Ui::RectTransform& panel)
        : _bg(bg), _panel(panel) {}

protected:
    void beforeShow() override;
    void show(float durationInSeconds) override;
    void hide(float durationInSeconds) override;

private:
    // Tweens the panel's height from where it is to `to`.
    std::shared_ptr<Engine::Tween> fold(float to, float seconds);

    Engine::Ui::CanvasGroup& _bg;
    Engine::Ui::RectTransform& _panel;
    float _width = 0;
    float _height = 0;
};

} // namespace Framework
