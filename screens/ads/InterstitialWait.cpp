/*
 * Runs a delay and then, if one is loaded, an interstitial, and calls the owner back. Start
 * launches run, a routine that polls an atomic flag each frame until the closing report or a
 * deadline; with or without an ad it ends in onEnd.
 */
#include "screens/ads/InterstitialWait.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "sdk/overlay/Overlay.h"
#include "services/G.h"

namespace Screens {

using Services::G;

// Components on the same node share one instance, and so its flags.
InterstitialWait& InterstitialWait::Of(Engine::Component& owner) {
    auto* wait = owner.node().getComponent<InterstitialWait>();
    return wait ? *wait : *owner.node().addComponent<InterstitialWait>();
}

void InterstitialWait::Start(float waitSeconds, std::function<void()> onEnd) {
    StartRoutine(run(waitSeconds, std::move(onEnd)));
}

Engine::Routine InterstitialWait::run(float waitSeconds, std::function<void()> onEnd) {
    _waiting = true;
    // Cleared before the ad is shown, so an earlier ad's report can't end this wait.
    _isInterstitialAdsClose = false;
    co_await Engine::WaitSeconds{waitSeconds};
    auto& ads = G::AdsService();
    if (ads.IsInterstitialLoaded()) {
        // Subscribed before showing, so a report made during ShowInterstitial is caught.
        ads.AddInterstitialCloseEvent({this, &InterstitialWait::onInterstitialAdsClose});
        ads.ShowInterstitial();
        double giveUpAt = Engine::Time::time() + GiveUpSeconds;
        while (!_isInterstitialAdsClose && Engine::Time::time() < giveUpAt) {
            // Moves the deadline along while a report may still come: an ad covering the screen
            // until second 40 puts it at about 50.
            if (adMayStillReport()) giveUpAt = Engine::Time::time() + GiveUpSeconds;
            co_await Engine::WaitFrame{};
        }
        unsubscribe();
        if (_isInterstitialAdsClose)
            Engine::Log::info("onInterstitialAdsClose");
        else
            Engine::Log::error("ads: the interstitial never reported closing; going on without it");
    }
    // Cleared before the callback, so onEnd sees IsWaiting() false and can start another wait.
    _waiting = false;
    onEnd();
}

// An ad on screen may be watched for any time, and one left for the advertiser reports when the
// player is back: only without either can its report be taken for lost.
bool InterstitialWait::adMayStillReport() {
    return Sdk::Overlay::IsCovering() || (Engine::App::exists() && Engine::App::get().isPaused());
}

void InterstitialWait::onInterstitialAdsClose(const std::string&) {
    _isInterstitialAdsClose = true;
}

void InterstitialWait::unsubscribe() {
    G::AdsService().RemoveInterstitialCloseEvent({this, &InterstitialWait::onInterstitialAdsClose});
}

} // namespace Screens
