/*
 * Wires the pause dialog's three buttons and carries out what they ask. Resume closes the dialog
 * and the level select is entered directly, while going home takes one of two paths: straight
 * there when no interstitial is loaded, otherwise through a loading indicator and a wait. On the
 * second path the scene change happens in onResume, driven by the pending action.
 */
#include "screens/pause/Pause.h"

#include "analytics/TrackingManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "framework/DialogManager.h"
#include "framework/SceneManager.h"
#include "framework/Scenes.h"
#include "screens/DefaultConfig.h"
#include "screens/ads/InterstitialWait.h"
#include "screens/widgets/XButton.h"
#include "services/G.h"

namespace Screens {

using Services::G;

void Pause::onOpen() {
    G::AdsService().CheckAndReloadAds();
    ResumeBt->OnClicked.add([this](XButton&) { onResumeClicked(); });
    HomeBt->OnClicked.add([this](XButton&) { goToHome(); });
    SelectLevelBt->OnClicked.add([this](XButton&) { goToLevelSelect(); });
    // Cleared on opening, so a resume that follows no home tap leaves the player in the dialog.
    _adsAction = C::AdsAction::None;
}

void Pause::onClose() {
    ResumeBt->RemoveAllListeners();
    SelectLevelBt->RemoveAllListeners();
    HomeBt->RemoveAllListeners();
}

void Pause::onBackPressed() {
    if (!waitingForAd()) onResumeClicked();
}

bool Pause::waitingForAd() {
    const auto* wait = node().getComponent<InterstitialWait>();
    return wait && wait->IsWaiting();
}

void Pause::onResumeClicked() {
    Framework::DialogManager::GetInstance()->Close();
}

void Pause::goToLevelSelect() {
    Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::LevelSelect);
}

void Pause::goToHome() {
    G::IsGoHome = true;
    Analytics::TrackingManager::InterstitialAction = "tap_home_pause";
    if (!G::AdsService().IsInterstitialLoaded()) {
        Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::Home);
        return;
    }
    showInterstitialAds(C::AdsAction::GoHome);
}

void Pause::showInterstitialAds(C::AdsAction action) {
    // Stored before the indicator shows, because onResume reads it once the indicator is hidden.
    _adsAction = action;
    Framework::DialogManager::GetInstance()->ShowLoading();
    // Hiding the indicator resumes this dialog (onResume), which carries out the pending action.
    InterstitialWait::Of(*this).Start(C::DefaultConfig::LoadingTimeInSeconds,
                                      [] { Framework::DialogManager::GetInstance()->HideLoading(); });
}

void Pause::onResume() {
    Engine::Log::info("onResume");
    G::AdsService().CheckAndReloadAds();
    // With None pending, a resume only refreshes the ads.
    if (_adsAction == C::AdsAction::GoHome)
        Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::Home);
}

} // namespace Screens
