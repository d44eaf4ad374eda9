#include "sdk/admob/RewardBasedVideoAd.h"

#include "sdk/admob/MobileAds.h"
#include "sdk/testads/StandIn.h"
#include "sdk/testads/TestAdScreens.h"

#include <memory>

namespace Sdk::Admob {

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
    // One per run: a new run of the app (a new stand-in) starts with a fresh object.
    static std::unique_ptr<RewardBasedVideoAd> instance;
    static Engine::Handle<StandIn> madeFor;
    StandIn& runtime = MobileAds::Runtime();
    if (!instance || madeFor.get() != &runtime) {
        instance.reset(new RewardBasedVideoAd());
        madeFor = runtime.handle<StandIn>();
    }
    return *instance;
}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
    load(adUnitId);
}

void RewardBasedVideoAd::Show() {
    if (!takeForShow()) return;
    TestAdScreens::ShowRewardedVideo(Network, onScreen(OnAdRewarded), [closed = onScreen(OnAdClosed)] {
        if (MobileAds::Runtime().Behaviour().reportsClose) closed();
    });
}

} // namespace Sdk::Admob
