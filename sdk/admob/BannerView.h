#pragma once

#include "engine/Handle.h"
#include "engine/Rect.h"
#include "sdk/admob/AdPosition.h"
#include "sdk/admob/AdSize.h"
#include "sdk/admob/AdmobAd.h"

#include <string>

namespace Sdk {
class OverlayPanel;
}

namespace Sdk::Admob {

// A banner view: shown from its creation on, a strip appears where it was placed once an ad has
// loaded. A tap on the strip is a click that leaves the app (OnAdLeavingApplication).
class BannerView : public AdmobAd {
public:
    BannerView(const std::string& adUnitId, AdSize size, AdPosition position);
    // At x, y density-independent pixels from the top-left corner.
    BannerView(const std::string& adUnitId, AdSize size, int x, int y);
    ~BannerView();

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    // Where the strip goes, in screen pixels from the bottom-left corner.
    Engine::Rect ScreenRect() const;
    bool IsShowing() const;

private:
    void refresh();

    std::string _adUnitId;
    AdSize _size;
    AdPosition _position = AdPosition::Bottom;
    bool _custom = false;
    int _x = 0, _y = 0;
    bool _visible = true;
    bool _destroyed = false;
    Engine::Handle<OverlayPanel> _strip;
};

} // namespace Sdk::Admob
