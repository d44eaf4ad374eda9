#include "sdk/admob/AdmobAd.h"

#include "sdk/admob/MobileAds.h"
#include "sdk/testads/StandIn.h"

namespace Sdk::Admob {

void AdmobAd::load(const std::string& unitId, std::function<void()> onFilled) {
    StandIn& runtime = MobileAds::Runtime();
    const bool fills = !unitId.empty() && runtime.NextLoadFills();
    const std::string message = unitId.empty() ? "Invalid ad unit id" : runtime.Behaviour().failureMessage;
    runtime.Schedule(runtime.Behaviour().loadSeconds, lifeToken(),
                     [this, fills, message, onFilled = std::move(onFilled)] {
                         if (!fills) {
                             _loaded = false;
                             deliver([this, message] {
                                 if (OnAdFailedToLoad) OnAdFailedToLoad(message);
                             });
                             return;
                         }
                         _loaded = true;
                         _adapter = MobileAds::Runtime().Behaviour().adapterName;
                         if (onFilled) onFilled();
                         deliver([this] {
                             if (OnAdLoaded) OnAdLoaded();
                         });
                     });
}

bool AdmobAd::takeForShow() {
    if (!_loaded) return false;
    _loaded = false;
    raise(OnAdOpening);
    return true;
}

void AdmobAd::raise(const Event& event) {
    MobileAds::Runtime().Schedule(0, lifeToken(), [this, &event] {
        deliver([&event] {
            if (event) event();
        });
    });
}

void AdmobAd::deliver(const std::function<void()>& call) {
    MobileAds::Runtime().Deliver(call);
}

} // namespace Sdk::Admob
