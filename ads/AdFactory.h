#pragma once

#include "ads/IAdBanner.h"
#include "ads/IAdInterstitial.h"
#include "ads/IIAdRewarded.h"

#include <memory>
#include <string>

namespace Ads {

// Builds the ad units of a network, reusing the last one where it still serves: a banner with
// the same id, size and place; an interstitial or rewarded video of the same network and id that
// is loaded and not yet opened. Only AdMob has units; for any other network nothing is built.
// One per process (the ads service's), so its state is static.
class AdFactory {
public:
    static void configureBannerEvents(AdCallback onAdLoaded, AdCallback onAdFailedToLoad,
                                      AdCallback onAdLeaveApp);
    static void configureInterstitalEvents(AdCallback onAdLoaded, AdCallback onAdFailedToLoad,
                                           AdCallback onAdClosed, AdCallback onAdLeaveApp,
                                           AdCallback onAdShowing);
    static void configureRewardedAdEvents(AdCallback onAdLoaded, AdCallback onAdFailedToLoad,
                                          AdCallback onAdClosed, AdCallback onAdRewarded,
                                          AdCallback onAdLeaveApp, AdCallback onAdShowing);

    // The unit to load, or null; for a network other than AdMob, the last banner unchanged.
    // The factory owns the units; a replaced one is destroyed when destroyIfNewAdType is set.
    static IAdBanner* BuildBanner(IAdType adType, const std::string& adId, IAdSize adSize,
                                  IAdPosition adPosition, bool destroyIfNewAdType);
    static IAdInterstitial* BuildInterstitial(IAdType adType, const std::string& adId,
                                              bool destroyIfNewAdType);
    static IIAdRewarded* BuildRewardedAd(IAdType adType, const std::string& adId, bool destroyIfNewAdType);

    static const std::string& LatestBannerAdId() { return lastBannerAdId; }
    static const std::string& LatestInterstititalAdId() { return lastInterstitialAdId; }
    static const std::string& LatestRewardedAdId() { return lastRewardedAdId; }

    // Destroys every unit and forgets every callback: the ads service that set them has gone.
    static void Reset();

private:
    template <typename Unit>
    static bool reusable(const std::unique_ptr<Unit>& last, IAdType adType, const std::string& lastId,
                         const std::string& adId);
    template <typename Unit> static void retire(std::unique_ptr<Unit>& last, bool destroy);

    static inline std::unique_ptr<IAdBanner> lastBannerAd;
    static inline std::string lastBannerAdId;
    static inline IAdSize lastBannerAdSize = IAdSize::Banner;
    static inline IAdPosition lastBannerAdPosition = IAdPosition::Top;
    static inline std::unique_ptr<IAdInterstitial> lastInterstitialAd;
    static inline std::string lastInterstitialAdId;
    static inline std::unique_ptr<IIAdRewarded> lastRewardedAd;
    static inline std::string lastRewardedAdId;

    static inline AdCallback onBannerAdLoadedCB, onBannerAdFailedCB, onBannerAdLeaveAppCB;
    static inline AdCallback onInterstitialAdLoadedCB, onInterstitialAdFailedCB, onInterstitialAdClosedCB,
        onInterstitialAdShowingCB, onInterstitialAdLeaveAppCB;
    static inline AdCallback onRewardedAdLoadedCB, onRewardedAdFailedCB, onRewardedAdClosedCB,
        onRewardedAdRewardedCB, onRewardedAdShowingCB, onRewardedAdLeaveAppCB;
};

} // namespace Ads
