/*
 * Runs one coroutine per Start(): a delay, then the interstitial if loaded, then a per-frame poll
 * until the close flag is set or time runs out. Every path through it ends in onEnd.
 */
#include "screens/ads/InterstitialWait.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "services/G.h"

namespace Screens {

using Services::G;

InterstitialWait& InterstitialWait::Of(Engine::Component& owner) {
    auto* wait = owner.node().getComponent<InterstitialWait>();
    return wait ? *wait : *owner.node().addComponent<InterstitialWait>();
}

void InterstitialWait::Start(float waitSeconds, std::function<void()> onEnd) {
    StartRoutine(run(waitSeconds, std::move(onEnd)));
}

Engine::Routine InterstitialWait::run(float waitSeconds, std::function<void()> onEnd) {
    _waiting = true;
    // Reset before the ad is shown, or a close from an earlier wait would end this one at once.
    _isInterstitialAdsClose = false;
    co_await Engine::WaitSeconds{waitSeconds};
    auto& ads = G::AdsService();
    if (ads.IsInterstitialLoaded()) {
        ads.AddInterstitialCloseEvent({this, &InterstitialWait::onInterstitialAdsClose});
        ads.ShowInterstitial();
        const double giveUpAt = Engine::Time::time() + GiveUpSeconds;
        while (!_isInterstitialAdsClose && Engine::Time::time() < giveUpAt)
            co_await Engine::WaitFrame{};
        // Removed on a timeout too, so a late report does not reach this wait.
        unsubscribe();
        if (_isInterstitialAdsClose)
            Engine::Log::info("onInterstitialAdsClose");
        else
            Engine::Log::error("ads: the interstitial never reported closing; going on without it");
    }
    // Cleared before onEnd, so the callback sees IsWaiting() as false and may start another wait.
    _waiting = false;
    onEnd();
}

void InterstitialWait::onInterstitialAdsClose(const std::string&) {
    _isInterstitialAdsClose = true;
}

void InterstitialWait::unsubscribe() {
    G::AdsService().RemoveInterstitialCloseEvent({this, &InterstitialWait::onInterstitialAdsClose});
}

} // namespace Screens
