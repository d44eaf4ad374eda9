#pragma once

#include "ads/AdNetworkChoice.h"
#include "ads/IAdInterface.h"
#include "ads/IAdPosition.h"
#include "ads/IAdSize.h"
#include "engine/Handle.h"
#include "services/AdEvent.h"
#include "services/BaseService.h"
#include "services/IAdsService.h"

#include <atomic>

namespace Ads {

class ApplovinAdsService;
class IAdBanner;
class IAdInterstitial;
class IIAdRewarded;
class IAdRequest;

// The one way the game shows ads. Each load picks a network and a unit by weight, AdMob units
// come from AdFactory, and by the backfill mode AppLovin serves instead of AdMob (ForceUse) or
// where AdMob has nothing (Backfill). The SDKs' callbacks are raised to the subscribers at once,
// on the thread they arrive on (see Services::AdEvent); whatever the service does after them
// (reloads, showing a loaded banner) is posted to the frame thread, where every other operation
// is called.
class AdsService : public Services::BaseService, public Services::IAdsService, public Engine::Lifetime {
public:
    AdsService() = default;
    ~AdsService() override;

    // Initialises in mode None.
    Engine::Routine Initialize() override;
    Engine::Routine Initialize(Services::AdsBackfillMode backfillMode) override;
    void UpdateConfiguration(const Services::AdConfigurationData& configData, bool forceSave) override;
    Services::AdConfigurationData GetConfiguration() override;

    void SetAutoLoadAndShowBanner(bool autoLoad) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitial() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd() override;
    void CheckAndReloadAds() override;

    void AddBannerLoadedEvent(Services::AdEventHandler h) override { OnBannerLoadedEvent.Add(h); }
    void AddBannerLoadFailedEvent(Services::AdEventHandler h) override { OnBannerFailedEvent.Add(h); }
    void AddBannerLeaveAppEvent(Services::AdEventHandler h) override { OnBannerLeaveAppEvent.Add(h); }
    void AddInterstitialLoadedEvent(Services::AdEventHandler h) override { OnInterstitialLoadedEvent.Add(h); }
    void AddInterstitialLoadFailedEvent(Services::AdEventHandler h) override {
        OnInterstitialFailedEvent.Add(h);
    }
    void AddInterstitialCloseEvent(Services::AdEventHandler h) override;
    void AddInterstitialShowingEvent(Services::AdEventHandler h) override {
        OnInterstitialShowingEvent.Add(h);
    }
    void AddInterstitialLeaveAppEvent(Services::AdEventHandler h) override {
        OnInterstitialLeaveAppEvent.Add(h);
    }
    void AddRewardedAdLoadedEvent(Services::AdEventHandler h) override { OnRewardedAdLoadedEvent.Add(h); }
    void AddRewardedAdLoadFailedEvent(Services::AdEventHandler h) override { OnRewardedAdFailedEvent.Add(h); }
    void AddRewardedAdReceivedRewardEvent(Services::AdEventHandler h) override;
    void AddRewardedAdClosedEvent(Services::AdEventHandler h) override;
    void AddRewardedAdShowingEvent(Services::AdEventHandler h) override { OnRewardedAdShowingEvent.Add(h); }
    void AddRewardLeaveAppEvent(Services::AdEventHandler h) override { OnRewardedAdLeaveAppEvent.Add(h); }

    void RemoveBannerLoadedEvent(const Services::AdEventHandler& h) override {
        OnBannerLoadedEvent.Remove(h);
    }
    void RemoveBannerLoadFailedEvent(const Services::AdEventHandler& h) override {
        OnBannerFailedEvent.Remove(h);
    }
    void RemoveBannerLeaveAppEvent(const Services::AdEventHandler& h) override {
        OnBannerLeaveAppEvent.Remove(h);
    }
    void RemoveInterstitialLoadedEvent(const Services::AdEventHandler& h) override {
        OnInterstitialLoadedEvent.Remove(h);
    }
    void RemoveInterstitialLoadFailedEvent(const Services::AdEventHandler& h) override {
        OnInterstitialFailedEvent.Remove(h);
    }
    void RemoveInterstitialCloseEvent(const Services::AdEventHandler& h) override;
    void RemoveInterstitialShowingEvent(const Services::AdEventHandler& h) override {
        OnInterstitialShowingEvent.Remove(h);
    }
    void RemoveInterstitialLeaveAppEvent(const Services::AdEventHandler& h) override {
        OnInterstitialLeaveAppEvent.Remove(h);
    }
    void RemoveRewardedAdLoadedEvent(const Services::AdEventHandler& h) override {
        OnRewardedAdLoadedEvent.Remove(h);
    }
    void RemoveRewardedAdLoadFailedEvent(const Services::AdEventHandler& h) override {
        OnRewardedAdFailedEvent.Remove(h);
    }
    void RemoveRewardedAdReceivedRewardEvent(const Services::AdEventHandler& h) override;
    void RemoveRewardedAdClosedEvent(const Services::AdEventHandler& h) override;
    void RemoveRewardedAdShowingEvent(const Services::AdEventHandler& h) override {
        OnRewardedAdShowingEvent.Remove(h);
    }
    void RemoveRewardLeaveAppEvent(const Services::AdEventHandler& h) override {
        OnRewardedAdLeaveAppEvent.Remove(h);
    }

    void OnUpdateData(const Services::AdConfigurationData& data) override;

    Services::AdsBackfillMode BackfillMode() const { return _backfillMode; }
    const Services::AdConfigurationData& ConfigData() const { return configurationData; }
    const AdNetworkChoice& Choice() const { return _choice; }
    bool IsShowingAdsBackfillBanner() const { return _isShowingAdsBackfillBanner; }
    int LoadBannerFailedCounter() const { return _loadBannerFailedCounter; }
    bool IsReloadingBanner() const { return _isReloadingBanner; }

    // The ad configuration shipped with the game ("Ads/androidAdConfigurationData"), each id
    // replaced by the build setting "AdmobBannerId", "AdmobInterstitialId" or "AdmobRewardedId"
    // when one is given.
    static Services::AdConfigurationData BuiltInConfiguration();

private:
    void start(Services::AdsBackfillMode backfillMode);
    void configureFactory();
    void LoadBanner(IAdSize adSize, IAdPosition adPosition);
    template <typename Unit>
    bool isLoaded(const Unit* unit, bool (ApplovinAdsService::*applovinLoaded)() const) const;
    template <typename Unit>
    void show(Unit* unit, const char* cannotShow, void (AdsService::*load)(),
              void (ApplovinAdsService::*applovinShow)());
    void ReloadBanner();
    IAdRequest createAdRequest() const;
    // The AppLovin service when the mode uses it and it is there.
    ApplovinAdsService* applovin() const;
    bool forceUse() const { return _backfillMode == Services::AdsBackfillMode::ForceUse; }
    bool backfill() const { return _backfillMode == Services::AdsBackfillMode::Backfill; }
    // Runs fn on the frame thread after this callback, unless the service has gone by then.
    void onFrameThread(void (AdsService::*fn)());
    // A factory callback into handler: skipped once the service has gone, and never run while
    // it goes.
    Ads::AdCallback guarded(void (AdsService::*handler)(const std::string&));

    void onBannerLoaded(const std::string& text);
    void onBannerFailedToLoad(const std::string& text);
    void onBannerAdLeaveApp(const std::string& text) { OnBannerLeaveAppEvent.Raise(text); }
    void onInterstitialLoaded(const std::string& text) { OnInterstitialLoadedEvent.Raise(text); }
    void onInterstitialFailedToLoad(const std::string& text) { OnInterstitialFailedEvent.Raise(text); }
    void onInterstitialClosed(const std::string& text);
    void onInterstitialShowing(const std::string& text) { OnInterstitialShowingEvent.Raise(text); }
    void onInterstitialAdLeaveApp(const std::string& text);
    void onRewardedAdLoaded(const std::string& text) { OnRewardedAdLoadedEvent.Raise(text); }
    void onRewardedAdFailedToLoad(const std::string& text) { OnRewardedAdFailedEvent.Raise(text); }
    void onRewardedAdClosed(const std::string& text) { OnRewardedAdClosedEvent.Raise(text); }
    void onRewardedAdReceivedReward(const std::string& text) { OnRewardedAdReceivedRewardEvent.Raise(text); }
    void onRewardedAdShowing(const std::string& text) { OnRewardedAdShowingEvent.Raise(text); }
    void onRewardAdLeaveApp(const std::string& text) { OnRewardedAdLeaveAppEvent.Raise(text); }
    // Frame-thread steps that follow the callbacks.
    void afterBannerLoaded();
    void afterBannerFailed();
    void reloadInterstitialIfNone();

    Services::AdsBackfillMode _backfillMode = Services::AdsBackfillMode::None;
    AdNetworkChoice _choice;
    // Owned by AdFactory; always the unit it built last.
    IAdBanner* bannerAd = nullptr;
    IAdInterstitial* interstitialAd = nullptr;
    IIAdRewarded* rewardedAd = nullptr;
    Services::AdConfigurationData configurationData;
    bool isInited = false;
    bool autoLoadAndShowBanner = false;
    int _loadBannerFailedCounter = 0;
    bool _isReloadingBanner = false;
    bool _isShowingAdsBackfillBanner = false;

    Services::AdEvent OnBannerLoadedEvent, OnBannerFailedEvent, OnBannerLeaveAppEvent;
    Services::AdEvent OnInterstitialLoadedEvent, OnInterstitialFailedEvent, OnInterstitialClosedEvent,
        OnInterstitialShowingEvent, OnInterstitialLeaveAppEvent;
    Services::AdEvent OnRewardedAdLoadedEvent, OnRewardedAdFailedEvent, OnRewardedAdReceivedRewardEvent,
        OnRewardedAdClosedEvent, OnRewardedAdShowingEvent, OnRewardedAdLeaveAppEvent;
};

} // namespace Ads
