#pragma once

#include "engine/Component.h"

namespace Engine::Ui {
class CanvasGroup;
}

namespace Screens {

// The start-up screen's look, from the program's first frame on: the home screen's background
// and title, so the home screen grows out of it. It waits above the screens until the first
// screen has been entered, then fades out over it and goes.
class Splash : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.5f;

    explicit Splash(Engine::Ui::CanvasGroup& group) : _group(group) {}

protected:
    void update() override;

private:
    Engine::Ui::CanvasGroup& _group;
    bool _fading = false;
};

} // namespace Screens
