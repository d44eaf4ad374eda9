#pragma once

#include "engine/Component.h"
#include "screens/home/Home.h"

namespace Engine::Ui {
class Image;
}

namespace Screens {

// The start-up screen's look, from the program's first frame on: the home screen's background
// and title, so the home screen grows out of it. It waits above the screens until the first
// screen has been entered and the home screen's title has dropped to where this one stands,
// then its background fades out over the home screen; its title, the same as the one under it,
// stays whole until the look goes, so the title never shows twice or pales.
class Splash : public Engine::Component {
public:
    static constexpr float HoldSeconds = Home::TitleDropDelay + Home::TitleDropSeconds;
    static constexpr float FadeSeconds = 0.5f;

    explicit Splash(Engine::Ui::Image& background) : _background(background) {}

protected:
    void update() override;

private:
    Engine::Ui::Image& _background;
    bool _fading = false;
};

} // namespace Screens
