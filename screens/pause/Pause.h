#pragma once

#include "framework/DialogController.h"
#include "screens/AdsAction.h"
#include "screens/BackButton.h"

#include <atomic>
#include <string>

namespace Screens {

class XButton;

// Over a paused stage: resume it, or leave for the level select or home screen, the latter
// possibly behind an interstitial.
class Pause : public Framework::DialogController, public BackHandler {
public:
    // Layout.
    XButton* ResumeBt = nullptr;
    XButton* SelectLevelBt = nullptr;
    XButton* HomeBt = nullptr;

    void onBackPressed() override { onResumeClicked(); }

protected:
    void onOpen() override;
    void onClose() override;
    void onResume() override;
    void update() override;

private:
    void onResumeClicked();
    void goToLevelSelect();
    void goToHome();
    void showInterstitialAds(C::AdsAction action);
    void onInterstitialAdsClose(const std::string& text);

    C::AdsAction _adsAction = C::AdsAction::None;
    // Set by the ads service, possibly on its own thread; acted on in the next frame.
    std::atomic<bool> _isInterstitialAdsClose = false;
};

} // namespace Screens
