/*
 * Runs one AdMob interstitial from creation to destruction. Create builds the SDK object and hooks
 * its events to a fresh callback block. Load, Show and IsLoaded then work on that object, and do
 * nothing or report false while there is none.
 */
#include "ads/admob/AdmobInterstitalAd.h"

#include "ads/admob/AdmobRequest.h"
#include "sdk/admob/InterstitialAd.h"

namespace Ads {

AdmobInterstitalAd::AdmobInterstitalAd() = default;

AdmobInterstitalAd::~AdmobInterstitalAd() {
    Destroy();
}

void AdmobInterstitalAd::Create(const std::string& adUnitId, const std::string&, AdCallback onLoaded,
                                AdCallback onFailedToLoad, AdCallback onClosed, AdCallback onAdLeavingApp,
                                AdCallback onAdShowing) {
    Destroy();
    // A new block for each Create keeps late events of the previous object on the old callbacks
    // and flag.
    _callbacks = std::make_shared<AdmobCallbacks>();
    _callbacks->onAdLoadedCB = std::move(onLoaded);
    _callbacks->onAdFailedCB = std::move(onFailedToLoad);
    _callbacks->onAdClosedCB = std::move(onClosed);
    _callbacks->onAdLeavingApplicationCB = std::move(onAdLeavingApp);
    _callbacks->onAdShowingCB = std::move(onAdShowing);
    interstitial = std::make_unique<Sdk::Admob::InterstitialAd>(adUnitId);
    AdmobCallbacks::Hook(*interstitial, _callbacks, true);
}

void AdmobInterstitalAd::Load(const IAdRequest& request) {
    if (!interstitial) return;
    interstitial->LoadAd(AdmobRequest::From(request));
    _callbacks->IsShowed = false;
}

bool AdmobInterstitalAd::IsLoaded() const {
    return interstitial && interstitial->IsLoaded();
}

void AdmobInterstitalAd::Show() {
    if (interstitial) interstitial->Show();
}

void AdmobInterstitalAd::Destroy() {
    if (!interstitial) return;
    interstitial->Destroy();
    // With the pointer gone a second Destroy does nothing; the callback block stays, so IsShowed
    // can still be read.
    interstitial.reset();
}

} // namespace Ads
