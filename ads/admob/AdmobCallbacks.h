#pragma once

#include "ads/IAdInterface.h"

#include <atomic>
#include <memory>

namespace Sdk::Admob {
class AdmobAd;
}

namespace Ads {

// A unit's callbacks and its opened flag. The SDK object's events share them, rather than
// point at the unit, so an event that arrives after its unit has gone still finds them.
struct AdmobCallbacks {
    AdCallback onAdLoadedCB;
    AdCallback onAdFailedCB;
    AdCallback onAdClosedCB;
    AdCallback onAdShowingCB;
    AdCallback onAdRewardedCB;
    AdCallback onAdLeavingApplicationCB;
    std::atomic<bool> IsShowed = false;

    // The SDK object's loaded, failed-to-load and leaving-application events call the unit's
    // callbacks with the served ad's adapter name or the error; with opening, its opening
    // event sets IsShowed and calls the showing callback, and its closed event the closed one.
    static void Hook(Sdk::Admob::AdmobAd& ad, const std::shared_ptr<AdmobCallbacks>& callbacks, bool opening);
};

} // namespace Ads
