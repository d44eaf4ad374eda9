#pragma once

#include "engine/Component.h"
#include "engine/Messages.h"
#include "services/AdEvent.h"

#include <string>

namespace Ads {

// The second ad source: AppLovin's banner, interstitial and rewarded video for its default
// placement. It lives on the persistent object "ApplovinAdsService", made at start-up before the
// services; the SDK's reports reach it by that name on the frame loop and become its events
// (the text passed is always the SDK's whole report). The ads service reads its ready flags
// and joins three of its lists.
class ApplovinAdsService : public Engine::Component, public Engine::MessageReceiver {
public:
    static constexpr const char* ReceiverName = "ApplovinAdsService";
    static ApplovinAdsService* Instance() { return instance.get(); }

    static inline Services::AdEvent OnBannerLoadedEvent, OnBannerFailedEvent, OnBannerLeaveAppEvent;
    static inline Services::AdEvent OnInterstitialLoadedEvent, OnInterstitialFailedEvent,
        OnInterstitialClosedEvent, OnInterstitialLeaveAppEvent;
    static inline Services::AdEvent OnRewardedAdLoadedEvent, OnRewardedAdFailedEvent,
        OnRewardedAdReceivedRewardEvent, OnRewardedAdClosedEvent, OnRewardedAdLeaveAppEvent;

    // Gives the SDK its key (the preference "applovin_sdk_key", or the built-in one), starts it
    // in test mode, registers as its receiver and preloads an interstitial.
    void Init();

    void LoadBanner() {}
    // Centred at the bottom of the screen.
    void ShowBanner();
    void HideBanner();
    bool IsShowBanner() const { return _isShowBanner; }
    void LoadInterstitial();
    bool IsInterstitialLoaded() const { return _isInterstitialLoaded; }
    // Shows the ready interstitial, or starts a preload.
    void ShowInterstitial();
    void LoadRewardedAd();
    bool IsRewardedAdLoaded() const { return _isRewardAdLoaded; }
    // Shows the ready rewarded video, or starts a load.
    void ShowRewardedAd();

    // The SDK's report: the first marker of the table it holds decides; one without is ignored.
    void onAppLovinEventReceived(const std::string& ev);
    void onMessage(const std::string& method, const std::string& text) override;

    static void AddBannerLoadEvent(Services::AdEventHandler h) { OnBannerLoadedEvent.Add(h); }
    static void RemoveBannerLoadEvent(const Services::AdEventHandler& h) { OnBannerLoadedEvent.Remove(h); }
    static void AddBannerLeaveAppEvent(Services::AdEventHandler h) { OnBannerLeaveAppEvent.Add(h); }
    static void RemoveBannerLeaveAppEvent(const Services::AdEventHandler& h) {
        OnBannerLeaveAppEvent.Remove(h);
    }
    static void AddInterstitialCloseEvent(Services::AdEventHandler h) { OnInterstitialClosedEvent.Add(h); }
    static void RemoveInterstitialCloseEvent(const Services::AdEventHandler& h) {
        OnInterstitialClosedEvent.Remove(h);
    }
    static void AddInterstitialLeaveAppEvent(Services::AdEventHandler h) {
        OnInterstitialLeaveAppEvent.Add(h);
    }
    static void RemoveInterstitialLeaveAppEvent(const Services::AdEventHandler& h) {
        OnInterstitialLeaveAppEvent.Remove(h);
    }
    static void AddRewardedAdReceivedRewardEvent(Services::AdEventHandler h) {
        OnRewardedAdReceivedRewardEvent.Add(h);
    }
    static void RemoveRewardedAdReceivedRewardEvent(const Services::AdEventHandler& h) {
        OnRewardedAdReceivedRewardEvent.Remove(h);
    }
    static void AddRewardedAdClosedEvent(Services::AdEventHandler h) { OnRewardedAdClosedEvent.Add(h); }
    static void RemoveRewardedAdClosedEvent(const Services::AdEventHandler& h) {
        OnRewardedAdClosedEvent.Remove(h);
    }
    static void AddRewardLeaveAppEvent(Services::AdEventHandler h) { OnRewardedAdLeaveAppEvent.Add(h); }
    static void RemoveRewardLeaveAppEvent(const Services::AdEventHandler& h) {
        OnRewardedAdLeaveAppEvent.Remove(h);
    }

protected:
    // The first object becomes the service, kept across scenes, and starts it; a second one
    // destroys itself at once.
    void awake() override;
    void onDestroy() override;

private:
    static inline Engine::Handle<ApplovinAdsService> instance;
    static void clearEvents();

    bool _isShowBanner = false;
    bool _isInterstitialLoaded = false;
    bool _isRewardAdLoaded = false;
};

} // namespace Ads
