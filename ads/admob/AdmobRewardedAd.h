#pragma once

#include "ads/IIAdRewarded.h"
#include "ads/admob/AdmobCallbacks.h"
#include "engine/Handle.h"

#include <memory>
#include <string>

namespace Sdk::Admob {
class RewardBasedVideoAd;
}

namespace Ads {

// An AdMob rewarded video for one unit id. AdMob has one rewarded-video object for the whole
// run: the first unit takes it and hooks its events, which then serve every later unit (whose
// callbacks are the same factory callbacks); no unit destroys it.
class AdmobRewardedAd : public IIAdRewarded {
public:
    IAdType adType() const override { return IAdType::Admob; }
    bool IsShowed() const override { return _callbacks->IsShowed; }
    void SetIsShowed(bool showed) override { _callbacks->IsShowed = showed; }
    void Create(const std::string& adUnitId, const std::string& secretKey, AdCallback onLoaded,
                AdCallback onFailedToLoad, AdCallback onClosed, AdCallback onRewarded,
                AdCallback onAdLeavingApp, AdCallback onAdShowing) override;
    void Load(const IAdRequest& request) override;
    bool IsLoaded() const override;
    void Show() override;
    void Destroy() override {}

    // Unhooks the shared object, so the next unit takes it afresh (the ads service has gone).
    static void Release();

private:
    static inline Engine::Handle<Sdk::Admob::RewardBasedVideoAd> rewardedAd;
    std::string adUID;
    std::shared_ptr<AdmobCallbacks> _callbacks = std::make_shared<AdmobCallbacks>();
};

} // namespace Ads
