#pragma once

#include "engine/Component.h"

namespace Screens {

// Keeps a screen's parts clear of a banner advert: stretches its node over its parent with the
// bottom edge raised above the strip the banner covers (none when no banner is up), so that
// what is anchored to the bottom stands above it and what stretches gets shorter.
class BannerSafeArea : public Engine::Component {
public:
    // The banner's height in the layout units of the canvas the node is drawn on.
    float Inset() const;

protected:
    void update() override;
};

} // namespace Screens
