#pragma once

#include "framework/DialogController.h"
#include "screens/AdsAction.h"
#include "screens/BackButton.h"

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

    // Back resumes the stage, except while an interstitial is awaited: the dialog is leaving.
    void onBackPressed() override;

protected:
    void onOpen() override;
    void onClose() override;
    void onResume() override;

private:
    void onResumeClicked();
    void goToLevelSelect();
    void goToHome();
    void showInterstitialAds(C::AdsAction action);
    bool waitingForAd();

    C::AdsAction _adsAction = C::AdsAction::None;
};

} // namespace Screens
