/*
 * Hands out AdMob banner, interstitial and rewarded units, keeping one current unit of each kind
 * in static state. The configure methods store callbacks that the Build methods pass to a new
 * unit's Create, so they have to run before a build for that unit to get them. A Build method
 * either returns the kept unit or retires it and makes another, remembering the id for the next
 * comparison. Retiring frees the unit, so a pointer from an earlier call must be dropped once a
 * later call for the same kind has replaced it.
 */
#include "ads/AdFactory.h"

#include "ads/admob/AdmobBannerAd.h"
#include "ads/admob/AdmobInterstitalAd.h"
#include "ads/admob/AdmobRewardedAd.h"

namespace Ads {

void AdFactory::configureBannerEvents(AdCallback onAdLoaded, AdCallback onAdFailedToLoad,
                                      AdCallback onAdLeaveApp) {
    onBannerAdLoadedCB = std::move(onAdLoaded);
    onBannerAdFailedCB = std::move(onAdFailedToLoad);
    onBannerAdLeaveAppCB = std::move(onAdLeaveApp);
}

void AdFactory::configureInterstitalEvents(AdCallback onAdLoaded, AdCallback onAdFailedToLoad,
                                           AdCallback onAdClosed, AdCallback onAdLeaveApp,
                                           AdCallback onAdShowing) {
    onInterstitialAdLoadedCB = std::move(onAdLoaded);
    onInterstitialAdFailedCB = std::move(onAdFailedToLoad);
    onInterstitialAdClosedCB = std::move(onAdClosed);
    onInterstitialAdLeaveAppCB = std::move(onAdLeaveApp);
    onInterstitialAdShowingCB = std::move(onAdShowing);
}

void AdFactory::configureRewardedAdEvents(AdCallback onAdLoaded, AdCallback onAdFailedToLoad,
                                          AdCallback onAdClosed, AdCallback onAdRewarded,
                                          AdCallback onAdLeaveApp, AdCallback onAdShowing) {
    onRewardedAdLoadedCB = std::move(onAdLoaded);
    onRewardedAdFailedCB = std::move(onAdFailedToLoad);
    onRewardedAdClosedCB = std::move(onAdClosed);
    onRewardedAdRewardedCB = std::move(onAdRewarded);
    onRewardedAdLeaveAppCB = std::move(onAdLeaveApp);
    onRewardedAdShowingCB = std::move(onAdShowing);
}

IAdBanner* AdFactory::BuildBanner(IAdType adType, const std::string& adId, IAdSize adSize,
                                  IAdPosition adPosition, bool destroyIfNewAdType) {
    // Unlike the other two Build methods, this one leaves the kept banner alone when another
    // network is asked for, so the result is the earlier AdMob banner, or null if none was built.
    if (adType != IAdType::Admob) return lastBannerAd.get();
    // A match is returned whether or not it has loaded. One differing value, such as the same id
    // at another position, is enough for a new unit.
    if (lastBannerAd && lastBannerAd->adType() == IAdType::Admob && lastBannerAdId == adId &&
        lastBannerAdSize == adSize && lastBannerAdPosition == adPosition)
        return lastBannerAd.get();
    retire(lastBannerAd, destroyIfNewAdType);
    lastBannerAd = std::make_unique<AdmobBannerAd>();
    lastBannerAd->Create(adId, adSize, adPosition, "", onBannerAdLoadedCB, onBannerAdFailedCB,
                         onBannerAdLeaveAppCB);
    lastBannerAdId = adId;
    lastBannerAdSize = adSize;
    lastBannerAdPosition = adPosition;
    return lastBannerAd.get();
}

template <typename Unit>
bool AdFactory::reusable(const std::unique_ptr<Unit>& last, IAdType adType, const std::string& lastId,
                         const std::string& adId) {
    // The null test comes first because the later ones dereference the unit. A unit that does not
    // report itself loaded fails too, so asking again during a load replaces it.
    return last && last->adType() == adType && lastId == adId && last->IsLoaded() && !last->IsShowed();
}

// The factory owns its units, so a unit it no longer hands out goes either way; destroying it
// first also stops its SDK object.
template <typename Unit> void AdFactory::retire(std::unique_ptr<Unit>& last, bool destroy) {
    if (last && destroy) last->Destroy();
    last.reset();
}

IAdInterstitial* AdFactory::BuildInterstitial(IAdType adType, const std::string& adId,
                                              bool destroyIfNewAdType) {
    if (reusable(lastInterstitialAd, adType, lastInterstitialAdId, adId)) return lastInterstitialAd.get();
    retire(lastInterstitialAd, destroyIfNewAdType);
    // For another network the pointer stays empty after retire: the call returns null and the
    // earlier unit is gone.
    if (adType == IAdType::Admob) {
        lastInterstitialAd = std::make_unique<AdmobInterstitalAd>();
        lastInterstitialAd->Create(adId, "", onInterstitialAdLoadedCB, onInterstitialAdFailedCB,
                                   onInterstitialAdClosedCB, onInterstitialAdLeaveAppCB,
                                   onInterstitialAdShowingCB);
    }
    lastInterstitialAdId = adId;
    return lastInterstitialAd.get();
}

IIAdRewarded* AdFactory::BuildRewardedAd(IAdType adType, const std::string& adId, bool destroyIfNewAdType) {
    if (reusable(lastRewardedAd, adType, lastRewardedAdId, adId)) return lastRewardedAd.get();
    retire(lastRewardedAd, destroyIfNewAdType);
    if (adType == IAdType::Admob) {
        lastRewardedAd = std::make_unique<AdmobRewardedAd>();
        lastRewardedAd->Create(adId, "", onRewardedAdLoadedCB, onRewardedAdFailedCB, onRewardedAdClosedCB,
                               onRewardedAdRewardedCB, onRewardedAdLeaveAppCB, onRewardedAdShowingCB);
    }
    // Recorded even when nothing was built; the null pointer keeps reusable from matching on the
    // id alone.
    lastRewardedAdId = adId;
    return lastRewardedAd.get();
}

void AdFactory::Reset() {
    retire(lastBannerAd, true);
    retire(lastInterstitialAd, true);
    retire(lastRewardedAd, true);
    // Banner size and position keep their old values: BuildBanner compares them after finding a
    // banner, and there is none now.
    lastBannerAdId = lastInterstitialAdId = lastRewardedAdId = {};
    AdmobRewardedAd::Release();
    configureBannerEvents({}, {}, {});
    configureInterstitalEvents({}, {}, {}, {}, {});
    configureRewardedAdEvents({}, {}, {}, {}, {}, {});
}

} // namespace Ads
