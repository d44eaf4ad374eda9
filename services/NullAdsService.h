/*
 * Answers the whole ads interface with empty bodies and fixed results, so callers can use it
 * without testing whether a real service exists. Its one piece of state is the start mode, which
 * Initialize writes and InitializedMode reads back. Start-up without a mode comes from BaseService
 * and leaves that state empty.
 */
#pragma once

#include "services/BaseService.h"
#include "services/IAdsService.h"

#include <optional>

namespace Services {

// Stands in for the ads service until it is created, or when it could not be: it never has an
// ad loaded, shows nothing, raises no event and has no configuration. It remembers the mode it was started
// with.
class NullAdsService : public BaseService, public IAdsService {
public:
    using BaseService::Initialize;
    Engine::Routine Initialize(AdsBackfillMode backfillMode) override;
    // The mode of the first Initialize, if it ran.
    std::optional<AdsBackfillMode> InitializedMode() const { return _initializedMode; }

    void UpdateConfiguration(const AdConfigurationData&, bool) override {}
    // A default-made configuration, whatever UpdateConfiguration or OnUpdateData was given before.
    AdConfigurationData GetConfiguration() override { return {}; }

    void SetAutoLoadAndShowBanner(bool) override {}
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadInterstitial() override {}
    // A caller that checks this before showing never reaches ShowInterstitial.
    bool IsInterstitialLoaded() override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedAd() override {}
    bool IsRewardedAdLoaded() override { return false; }
    // No reward or close event follows, so a caller must not hold the game up waiting for one.
    void ShowRewardedAd() override {}
    void CheckAndReloadAds() override {}

    // Handlers are dropped, not kept: one added here has to be added again to the service that
    // takes over.
    void AddBannerLoadedEvent(AdEventHandler) override {}
    void AddBannerLoadFailedEvent(AdEventHandler) override {}
    void AddBannerLeaveAppEvent(AdEventHandler) override {}
    void AddInterstitialLoadedEvent(AdEventHandler) override {}
    void AddInterstitialLoadFailedEvent(AdEventHandler) override {}
    void AddInterstitialCloseEvent(AdEventHandler) override {}
    void AddInterstitialShowingEvent(AdEventHandler) override {}
    void AddInterstitialLeaveAppEvent(AdEventHandler) override {}
    void AddRewardedAdLoadedEvent(AdEventHandler) override {}
    void AddRewardedAdLoadFailedEvent(AdEventHandler) override {}
    void AddRewardedAdReceivedRewardEvent(AdEventHandler) override {}
    void AddRewardedAdClosedEvent(AdEventHandler) override {}
    void AddRewardedAdShowingEvent(AdEventHandler) override {}
    void AddRewardLeaveAppEvent(AdEventHandler) override {}
    // Nothing was stored, so removing a handler is harmless whether or not it was added.
    void RemoveBannerLoadedEvent(const AdEventHandler&) override {}
    void RemoveBannerLoadFailedEvent(const AdEventHandler&) override {}
    void RemoveBannerLeaveAppEvent(const AdEventHandler&) override {}
    void RemoveInterstitialLoadedEvent(const AdEventHandler&) override {}
    void RemoveInterstitialLoadFailedEvent(const AdEventHandler&) override {}
    void RemoveInterstitialCloseEvent(const AdEventHandler&) override {}
    void RemoveInterstitialShowingEvent(const AdEventHandler&) override {}
    void RemoveInterstitialLeaveAppEvent(const AdEventHandler&) override {}
    void RemoveRewardedAdLoadedEvent(const AdEventHandler&) override {}
    void RemoveRewardedAdLoadFailedEvent(const AdEventHandler&) override {}
    void RemoveRewardedAdReceivedRewardEvent(const AdEventHandler&) override {}
    void RemoveRewardedAdClosedEvent(const AdEventHandler&) override {}
    void RemoveRewardedAdShowingEvent(const AdEventHandler&) override {}
    void RemoveRewardLeaveAppEvent(const AdEventHandler&) override {}

    void OnUpdateData(const AdConfigurationData&) override {}

private:
    // Optional, so that "not started with a mode" can be told apart from every real mode.
    std::optional<AdsBackfillMode> _initializedMode;
};

} // namespace Services
