/*
 * Puts an SDK interstitial behind the IAdInterstitial interface, with the showed flag kept in the
 * callback block that the SDK events also hold.
 */
#pragma once

#include "ads/IAdInterstitial.h"
#include "ads/admob/AdmobCallbacks.h"

#include <memory>

namespace Sdk::Admob {
class InterstitialAd;
}

namespace Ads {

// An AdMob interstitial for one unit id.
class AdmobInterstitalAd : public IAdInterstitial {
public:
    // Defined in the .cpp, where InterstitialAd is a complete type, as the unique_ptr needs to
    // delete it.
    AdmobInterstitalAd();
    ~AdmobInterstitalAd() override;
    IAdType adType() const override { return IAdType::Admob; }
    bool IsShowed() const override { return _callbacks->IsShowed; }
    void SetIsShowed(bool showed) override { _callbacks->IsShowed = showed; }
    void Create(const std::string& adUnitId, const std::string& secretKey, AdCallback onLoaded,
                AdCallback onFailedToLoad, AdCallback onClosed, AdCallback onAdLeavingApp,
                AdCallback onAdShowing) override;
    void Load(const IAdRequest& request) override;
    bool IsLoaded() const override;
    void Show() override;
    void Destroy() override;

private:
    std::unique_ptr<Sdk::Admob::InterstitialAd> interstitial;
    // Made with the object, so IsShowed and SetIsShowed have a block to use before Create.
    std::shared_ptr<AdmobCallbacks> _callbacks = std::make_shared<AdmobCallbacks>();
};

} // namespace Ads
