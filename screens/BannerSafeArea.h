#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine::Ui {
class RectTransform;
}

namespace Screens {

// Keeps a full-screen layout above a banner ad, as a phone's safe area would: its root canvas
// lays out (and scales) in the screen above the banner's strip, while its background still
// reaches the bottom edge under and beside the banner. For screens whose content runs down to
// the bottom (the level list, the stage numbers).
class BannerSafeArea : public Engine::Component {
public:
    explicit BannerSafeArea(Engine::Ui::RectTransform& background);

protected:
    void update() override;

private:
    Engine::Handle<Engine::Ui::RectTransform> _background;
};

} // namespace Screens
