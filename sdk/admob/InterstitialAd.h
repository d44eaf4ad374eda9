#pragma once

#include "sdk/admob/AdmobAd.h"

#include <string>

namespace Sdk::Admob {

// A full-screen ad for one unit: loaded, shown once (the test advertisement over the app), then
// closed by the player. An ad on the screen reports its click and close to the events it was
// shown with, even when this object is destroyed meanwhile.
class InterstitialAd : public AdmobAd {
public:
    explicit InterstitialAd(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

    void LoadAd(const AdRequest& request);
    // Nothing when no ad is loaded.
    void Show();
    // Forgets the events: nothing loaded from here on reports.
    void Destroy();

private:
    std::string _adUnitId;
};

} // namespace Sdk::Admob
