/*
 * Puts each rewarded unit in front of the SDK's single video object. Create stores the unit id and
 * callbacks, and hooks the shared object only while no unit has taken it. Load passes the unit's
 * own id along, while IsLoaded and Show go straight to the shared object. Release undoes the
 * hooking.
 */
#include "ads/admob/AdmobRewardedAd.h"

#include "ads/admob/AdmobRequest.h"
#include "sdk/admob/RewardBasedVideoAd.h"

namespace Ads {

void AdmobRewardedAd::Create(const std::string& adUnitId, const std::string&, AdCallback onLoaded,
                             AdCallback onFailedToLoad, AdCallback onClosed, AdCallback onRewarded,
                             AdCallback onAdLeavingApp, AdCallback onAdShowing) {
    adUID = adUnitId;
    _callbacks->onAdLoadedCB = std::move(onLoaded);
    _callbacks->onAdFailedCB = std::move(onFailedToLoad);
    _callbacks->onAdClosedCB = std::move(onClosed);
    _callbacks->onAdRewardedCB = std::move(onRewarded);
    _callbacks->onAdLeavingApplicationCB = std::move(onAdLeavingApp);
    _callbacks->onAdShowingCB = std::move(onAdShowing);
    if (rewardedAd) return;
    auto& shared = Sdk::Admob::RewardBasedVideoAd::Instance();
    rewardedAd = handleOf(&shared);
    AdmobCallbacks::Hook(shared, _callbacks, true);
    // Hook does not cover the reward event, so it is bound here, with its own test for an unset
    // callback.
    shared.OnAdRewarded = [callbacks = _callbacks](const std::string& adapter) {
        if (callbacks->onAdRewardedCB) callbacks->onAdRewardedCB(adapter);
    };
}

void AdmobRewardedAd::Load(const IAdRequest& request) {
    auto* shared = rewardedAd.get();
    if (!shared) return;
    shared->LoadAd(AdmobRequest::From(request), adUID);
    _callbacks->IsShowed = false;
}

bool AdmobRewardedAd::IsLoaded() const {
    const auto* shared = rewardedAd.get();
    return shared && shared->IsLoaded();
}

void AdmobRewardedAd::Show() {
    if (auto* shared = rewardedAd.get()) shared->Show();
}

void AdmobRewardedAd::Release() {
    auto* shared = rewardedAd.get();
    if (!shared) return;
    // The lambdas share ownership of the callback block they were hooked with, so clearing them
    // also gives up that hold on it.
    shared->OnAdLoaded = shared->OnAdOpening = shared->OnAdClosed = shared->OnAdLeavingApplication =
        shared->OnAdRewarded = nullptr;
    shared->OnAdFailedToLoad = nullptr;
    rewardedAd = {};
}

} // namespace Ads
