/*
 * Turns the AppLovin SDK's text reports into ready flags and events. The first instance to awake
 * starts the SDK; reports then come in through onMessage, and the marker found in the text picks
 * the effect that updates a flag, raises an event or both. ShowInterstitial and ShowRewardedAd
 * rely on those flags, and a closed ad sets off the next load.
 */
#include "ads/applovin/ApplovinAdsService.h"

#include "engine/Node.h"
#include "engine/Preferences.h"
#include "framework/C.h"
#include "sdk/applovin/AppLovin.h"

#include <array>

namespace Ads {

void ApplovinAdsService::awake() {
    if (instance && instance.get() != this) {
        node().destroy();
        return;
    }
    instance = handle<ApplovinAdsService>();
    node().keepAcrossScenes();
    Init();
}

void ApplovinAdsService::onDestroy() {
    // The destruction of a duplicate ends here, so it does not clear the handle or the handlers of
    // the live service.
    if (instance.get() != this) return;
    instance = {};
    clearEvents();
}

// The lists are static and outlive the object, so handlers would stay in them if they were not
// cleared.
void ApplovinAdsService::clearEvents() {
    for (Services::AdEvent* event :
         {&OnBannerLoadedEvent, &OnBannerFailedEvent, &OnBannerLeaveAppEvent, &OnInterstitialLoadedEvent,
          &OnInterstitialFailedEvent, &OnInterstitialClosedEvent, &OnInterstitialLeaveAppEvent,
          &OnRewardedAdLoadedEvent, &OnRewardedAdFailedEvent, &OnRewardedAdReceivedRewardEvent,
          &OnRewardedAdClosedEvent, &OnRewardedAdLeaveAppEvent})
        event->Clear();
}

void ApplovinAdsService::Init() {
    const std::string stored =
        Engine::Preferences::instance().getString(Framework::C::PlayerPrefKeys::ApplovinSdkKey);
    Sdk::AppLovin::SetSdkKey(stored.empty() ? Framework::C::ApplovinSdkKey() : stored);
    Sdk::AppLovin::InitializeSdk();
    Sdk::AppLovin::SetTestAdsEnabled("true");
    // The receiver is registered before the preload, so the preload's report has somewhere to go.
    Sdk::AppLovin::SetUnityAdListener(ReceiverName);
    LoadInterstitial();
}

void ApplovinAdsService::ShowBanner() {
    _isShowBanner = true;
    Sdk::AppLovin::ShowAd(Sdk::AppLovin::HorizontalCenter, Sdk::AppLovin::Bottom);
}

void ApplovinAdsService::HideBanner() {
    _isShowBanner = false;
    Sdk::AppLovin::HideAd();
}

void ApplovinAdsService::LoadInterstitial() {
    Sdk::AppLovin::PreloadInterstitial();
}

void ApplovinAdsService::ShowInterstitial() {
    // A call made too early shows nothing: it only starts a preload, and the caller has to ask
    // again once the flag is set.
    if (_isInterstitialLoaded)
        Sdk::AppLovin::ShowInterstitial();
    else
        LoadInterstitial();
}

void ApplovinAdsService::LoadRewardedAd() {
    Sdk::AppLovin::LoadRewardedInterstitial();
}

void ApplovinAdsService::ShowRewardedAd() {
    if (_isRewardAdLoaded)
        Sdk::AppLovin::ShowRewardedInterstitial();
    else
        LoadRewardedAd();
}

void ApplovinAdsService::onMessage(const std::string& method, const std::string& text) {
    if (method == Sdk::AppLovin::EventMethod) onAppLovinEventReceived(text);
}

void ApplovinAdsService::onAppLovinEventReceived(const std::string& ev) {
    using Self = ApplovinAdsService;
    struct Marker {
        const char* text;
        void (*effect)(Self&, const std::string& ev);
    };
    // Tested in this order: the first marker found decides. Every click, whatever the ad, is an
    // interstitial click.
    static const std::array<Marker, 11> markers = {{
        {"LOADEDINTER",
         [](Self& s, const std::string& ev) {
             // Set before the event, so a handler that calls ShowInterstitial gets the ad and not
             // another preload.
             s._isInterstitialLoaded = true;
             OnInterstitialLoadedEvent.Raise(ev);
         }},
        {"LOADINTERFAILED",
         [](Self& s, const std::string& ev) {
             s._isInterstitialLoaded = false;
             OnInterstitialFailedEvent.Raise(ev);
         }},
        {"HIDDENINTER",
         [](Self& s, const std::string& ev) {
             // The shown ad is used up, so the flag falls; the next preload starts after the
             // handlers have run.
             s._isInterstitialLoaded = false;
             OnInterstitialClosedEvent.Raise(ev);
             s.LoadInterstitial();
         }},
        {"CLICKED",
         [](Self& s, const std::string& ev) {
             // A click while no interstitial is ready, for instance on a banner, also starts a
             // preload.
             if (!s._isInterstitialLoaded) s.LoadInterstitial();
             OnInterstitialLeaveAppEvent.Raise(ev);
         }},
        {"LOADEDREWARDED",
         [](Self& s, const std::string& ev) {
             s._isRewardAdLoaded = true;
             OnRewardedAdLoadedEvent.Raise(ev);
         }},
        {"LOADREWARDEDFAILED",
         [](Self& s, const std::string& ev) {
             s._isRewardAdLoaded = false;
             OnRewardedAdFailedEvent.Raise(ev);
         }},
        {"HIDDENREWARDED",
         [](Self& s, const std::string& ev) {
             s._isRewardAdLoaded = false;
             // Here the next load starts before the handlers run, the reverse of the
             // interstitial's order.
             s.LoadRewardedAd();
             OnRewardedAdClosedEvent.Raise(ev);
         }},
        {"REWARDAPPROVEDINFO",
         [](Self&, const std::string& ev) { OnRewardedAdReceivedRewardEvent.Raise(ev); }},
        {"USERCLOSEDEARLY", [](Self&, const std::string& ev) { OnRewardedAdLeaveAppEvent.Raise(ev); }},
        {"DISPLAYEDBANNER", [](Self& s, const std::string&) { s._isShowBanner = true; }},
        {"HIDDENBANNER", [](Self& s, const std::string&) { s._isShowBanner = false; }},
    }};
    // Matching is by substring and case matters: a report with LOADREWARDEDFAILED does not contain
    // LOADEDREWARDED, so it passes that row and stops at the next one, which lowers the flag.
    for (const Marker& marker : markers)
        if (ev.find(marker.text) != std::string::npos) {
            marker.effect(*this, ev);
            return;
        }
}

} // namespace Ads
