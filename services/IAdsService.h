#pragma once

#include "services/AdConfigurationData.h"
#include "services/AdEventHandler.h"
#include "services/AdsBackfillMode.h"
#include "services/IService.h"

namespace Services {

// The one door to advertisements: banner, interstitial and rewarded video, with the events
// screens and tracking subscribe to. Event subscribers may be called on an ad SDK's thread.
class IAdsService : public virtual IService {
public:
    using IService::Initialize;
    // Sets the network mode and initialises once; a second call ends at once.
    virtual Engine::Routine Initialize(AdsBackfillMode backfillMode) = 0;
    virtual void UpdateConfiguration(const AdConfigurationData& configData, bool forceSave) = 0;
    virtual AdConfigurationData GetConfiguration() = 0;

    virtual void SetAutoLoadAndShowBanner(bool autoLoad) = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    virtual void ShowRewardedAd() = 0;

    // Loads an interstitial and a rewarded video where none is loaded.
    virtual void CheckAndReloadAds() = 0;

    virtual void AddBannerLoadedEvent(AdEventHandler handler) = 0;
    virtual void AddBannerLoadFailedEvent(AdEventHandler handler) = 0;
    virtual void AddBannerLeaveAppEvent(AdEventHandler handler) = 0;
    virtual void AddInterstitialLoadedEvent(AdEventHandler handler) = 0;
    virtual void AddInterstitialLoadFailedEvent(AdEventHandler handler) = 0;
    virtual void AddInterstitialCloseEvent(AdEventHandler handler) = 0;
    virtual void AddInterstitialShowingEvent(AdEventHandler handler) = 0;
    virtual void AddInterstitialLeaveAppEvent(AdEventHandler handler) = 0;
    virtual void AddRewardedAdLoadedEvent(AdEventHandler handler) = 0;
    virtual void AddRewardedAdLoadFailedEvent(AdEventHandler handler) = 0;
    virtual void AddRewardedAdReceivedRewardEvent(AdEventHandler handler) = 0;
    virtual void AddRewardedAdClosedEvent(AdEventHandler handler) = 0;
    virtual void AddRewardedAdShowingEvent(AdEventHandler handler) = 0;
    virtual void AddRewardLeaveAppEvent(AdEventHandler handler) = 0;

    virtual void RemoveBannerLoadedEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveBannerLoadFailedEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveBannerLeaveAppEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveInterstitialLoadedEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveInterstitialLoadFailedEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveInterstitialCloseEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveInterstitialShowingEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveInterstitialLeaveAppEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveRewardedAdLoadedEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveRewardedAdLoadFailedEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveRewardedAdReceivedRewardEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveRewardedAdClosedEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveRewardedAdShowingEvent(const AdEventHandler& handler) = 0;
    virtual void RemoveRewardLeaveAppEvent(const AdEventHandler& handler) = 0;

    // A fetched remote configuration takes over from the current one.
    virtual void OnUpdateData(const AdConfigurationData& data) = 0;
};

} // namespace Services
