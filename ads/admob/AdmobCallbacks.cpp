/*
 * Wires an SDK ad object's events to a unit's callbacks: each lambda keeps its own shared pointer
 * to the callback block and looks the callback up when the event fires.
 */
#include "ads/admob/AdmobCallbacks.h"

#include "sdk/admob/AdmobAd.h"

namespace Ads {

namespace {
// An unset callback is skipped, so a unit may leave some out.
void call(const AdCallback& callback, const std::string& text) {
    if (callback) callback(text);
}
} // namespace

void AdmobCallbacks::Hook(Sdk::Admob::AdmobAd& ad, const std::shared_ptr<AdmobCallbacks>& callbacks,
                          bool opening) {
    ad.OnAdLoaded = [callbacks](const std::string& adapter) { call(callbacks->onAdLoadedCB, adapter); };
    ad.OnAdFailedToLoad = [callbacks](const std::string& message) { call(callbacks->onAdFailedCB, message); };
    ad.OnAdLeavingApplication = [callbacks](const std::string& adapter) {
        call(callbacks->onAdLeavingApplicationCB, adapter);
    };
    if (!opening) return;
    ad.OnAdOpening = [callbacks](const std::string& adapter) {
        // Set first, so a showing callback that reads the flag already finds it true.
        callbacks->IsShowed = true;
        call(callbacks->onAdShowingCB, adapter);
    };
    ad.OnAdClosed = [callbacks](const std::string& adapter) { call(callbacks->onAdClosedCB, adapter); };
}

} // namespace Ads
