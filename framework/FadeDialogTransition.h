/*
 * Overrides only the protected hooks, so requests still pass the busy check in Show() and Hide().
 */
#pragma once

#include "framework/DialogTranstion.h"

namespace Engine::Ui {
class CanvasGroup;
}

namespace Framework {

// Fades the whole dialog in and out.
class FadeDialogTransition : public DialogTranstion {
public:
    explicit FadeDialogTransition(Engine::Ui::CanvasGroup& alphaGroup) : _alphaGroup(alphaGroup) {}

protected:
    void beforeShow() override;
    void show(float durationInSeconds) override;
    void hide(float durationInSeconds) override;

private:
    // Held by reference: the group must live as long as this component uses it.
    Engine::Ui::CanvasGroup& _alphaGroup;
};

} // namespace Framework
