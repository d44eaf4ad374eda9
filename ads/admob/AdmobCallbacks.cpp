#include "ads/admob/AdmobCallbacks.h"

#include "sdk/admob/AdmobAd.h"

namespace Ads {

namespace {
void call(const AdCallback& callback, const std::string& text) {
    if (callback) callback(text);
}
} // namespace

void AdmobCallbacks::Hook(Sdk::Admob::AdmobAd& ad, const std::shared_ptr<AdmobCallbacks>& callbacks,
                          bool opening) {
    // The events belong to the SDK object, so reading its adapter name from them is safe.
    Sdk::Admob::AdmobAd* sdk = &ad;
    ad.OnAdLoaded = [callbacks, sdk] { call(callbacks->onAdLoadedCB, sdk->MediationAdapterClassName()); };
    ad.OnAdFailedToLoad = [callbacks](const std::string& message) { call(callbacks->onAdFailedCB, message); };
    ad.OnAdLeavingApplication = [callbacks, sdk] {
        call(callbacks->onAdLeavingApplicationCB, sdk->MediationAdapterClassName());
    };
    if (!opening) return;
    ad.OnAdOpening = [callbacks, sdk] {
        callbacks->IsShowed = true;
        call(callbacks->onAdShowingCB, sdk->MediationAdapterClassName());
    };
    ad.OnAdClosed = [callbacks, sdk] { call(callbacks->onAdClosedCB, sdk->MediationAdapterClassName()); };
}

} // namespace Ads
