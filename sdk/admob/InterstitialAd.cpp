/*
 * Takes the loaded ad and puts it on the screen with copies of the current events, so one load
 * serves one show.
 */
#include "sdk/admob/InterstitialAd.h"

#include "sdk/admob/MobileAds.h"
#include "sdk/testads/StandIn.h"
#include "sdk/testads/TestAdScreens.h"

namespace Sdk::Admob {

void InterstitialAd::LoadAd(const AdRequest&) {
    load(_adUnitId);
}

void InterstitialAd::Show() {
    if (!takeForShow()) return;
    TestAdScreens::ShowInterstitial(Network, onScreen(OnAdLeavingApplication),
                                    [closed = onScreen(OnAdClosed)] {
                                        if (MobileAds::Runtime().Behaviour().reportsClose) closed();
                                    });
}

// An ad already on the screen still reports, because onScreen() copied its events when it was
// shown.
void InterstitialAd::Destroy() {
    OnAdLoaded = nullptr;
    OnAdFailedToLoad = nullptr;
    OnAdOpening = nullptr;
    OnAdClosed = nullptr;
    OnAdLeavingApplication = nullptr;
}

} // namespace Sdk::Admob
