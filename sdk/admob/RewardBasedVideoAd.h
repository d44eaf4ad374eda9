#pragma once

#include "sdk/admob/AdmobAd.h"

#include <string>

namespace Sdk::Admob {

// The SDK's one rewarded-video object: loaded for a unit, shown as a video that counts down and
// grants its reward (OnAdRewarded) only when it has played to the end, then closed.
class RewardBasedVideoAd : public AdmobAd {
public:
    // The one object of this run of the app.
    static RewardBasedVideoAd& Instance();

    Event OnAdRewarded;

    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    // Nothing when no video is loaded.
    void Show();
};

} // namespace Sdk::Admob
