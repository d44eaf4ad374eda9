#include "screens/game/Game.h"

#include "analytics/TrackingManager.h"
#include "core/GameController.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "framework/DialogController.h"
#include "framework/DialogManager.h"
#include "framework/Dialogs.h"
#include "framework/SceneManager.h"
#include "framework/Scenes.h"
#include "framework/XRandom.h"
#include "progress/PreferenceHelper.h"
#include "progress/StageModeExtension.h"
#include "screens/DefaultConfig.h"
#include "screens/info/Info.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundManager.h"
#include "screens/theme/ThemeController.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"
#include "services/G.h"

namespace Screens::Scenes {

using Progress::PreferenceHelper;
using Services::G;

namespace {

// The pop of a HUD text: up to `peak` in 0.2 s after `delay`, the new text at the top, back in 0.1 s.
void pop(XText& text, float peak, float delay, std::string value) {
    Engine::Node& node = text.node();
    auto up = Engine::Tweens::scale(node, {peak, peak, 1}, 0.2f);
    up->delay = delay;
    up->onComplete = [target = text.handle<XText>(), value = std::move(value)] {
        XText* t = target.get();
        if (!t) return;
        t->SetValue(value);
        Engine::Tweens::scale(t->node(), {1, 1, 1}, 0.1f);
    };
}

SoundManager* sound() {
    return SoundManager::Instance();
}

} // namespace

void Game::initialize() {
    G::AdsService().CheckAndReloadAds();
    if (auto* game = Core::GameController::Instance())
        _stageErrorSubscription =
            game->OnStageLoadFailed.add([this](const std::string&) { showStageError(); });
}

void Game::didLoad() {
    HintBt->OnClicked.add([this](XButton&) { useHint(); });
    PauseBt->OnClicked.add([this](XButton&) { goToPause(); });
    FreehintBt->OnClicked.add([this](XButton&) { getFreeHint(); });
    if (auto* s = sound()) s->PlayBGM(C::Audio::Music::Bg1);
    updateData();
    updateTheme();
    if (auto* themes = ThemeController::Instance())
        _themeSubscription = themes->OnChangeTheme.add([this] { updateTheme(); });
    if (auto* game = Core::GameController::Instance(); game && game->StageLoadFailure()) showStageError();
    if (G::NeedShowAdsStart || G::IsGoHome) {
        const bool afterHome = G::IsGoHome && G::AdsService().IsInterstitialLoaded();
        showInterstitialAds(afterHome ? C::DefaultConfig::LoadingTimeInSeconds : 3.f);
        G::NeedShowAdsStart = false;
        G::IsGoHome = false;
    }
}

void Game::deinitialize() {
    HintBt->RemoveAllListeners();
    PauseBt->RemoveAllListeners();
    FreehintBt->RemoveAllListeners();
    Engine::Preferences::instance().flush();
    if (auto* s = sound()) s->StopBGM();
    if (auto* themes = ThemeController::Instance()) themes->OnChangeTheme.remove(_themeSubscription);
    if (auto* game = Core::GameController::Instance())
        game->OnStageLoadFailed.remove(_stageErrorSubscription);
    unsubscribeAds();
}

void Game::focus(bool isFocus) {
    if (!isFocus) {
        if (auto* s = sound()) s->PauseBGM();
        return;
    }
    updateData();
    if (auto* s = sound()) s->ResumeBGM();
}

void Game::updateData() {
    if (_hintCount != PreferenceHelper::HintCount()) {
        _hintCount = PreferenceHelper::HintCount();
        pop(*HintCount, 1.2f, 0.3f, std::to_string(_hintCount));
    }
    if (_stageNumberCount != PreferenceHelper::LastStageNumber()) {
        _stageNumberCount = PreferenceHelper::LastStageNumber();
        pop(*LevelName, 1.15f, 0,
            "Level " + std::to_string(PreferenceHelper::LastLevel()) + " - " +
                std::to_string(_stageNumberCount));
    }
    StageModeName->SetValue(Progress::StageModeExtension::GetName(PreferenceHelper::LastPlayMode()));
}

void Game::updateTheme() {
    if (auto* themes = ThemeController::Instance(); themes && _camera)
        _camera->backgroundColor = themes->CurrentTheme().BgColor;
}

void Game::useHint() {
    G::AdsService().CheckAndReloadAds();
    // A finished stage has nothing left to reveal: no hint is spent on it.
    if (stageFinished()) return;
    if (!PreferenceHelper::UseHint()) {
        goToShop();
        return;
    }
    if (auto* game = Core::GameController::Instance()) game->ShowHint();
    updateData();
}

void Game::goToShop() {
    Framework::DialogManager::GetInstance()->Show(C::Dialogs::Shop);
}

void Game::getFreeHint() {
    auto& ads = G::AdsService();
    if (!ads.IsRewardedAdLoaded()) {
        ads.LoadRewardedAd();
        return;
    }
    _isReceivedReward = false;
    ads.AddRewardedAdReceivedRewardEvent({this, &Game::onRewardAdReceivedRewards});
    ads.AddRewardedAdClosedEvent({this, &Game::onRewardAdClosed});
    ads.ShowRewardedAd();
}

void Game::onRewardAdReceivedRewards(const std::string&) {
    _isReceivedReward = true;
}

void Game::onRewardAdClosed(const std::string&) {
    G::AdsService().LoadRewardedAd();
    G::AdsService().RemoveRewardedAdReceivedRewardEvent({this, &Game::onRewardAdReceivedRewards});
    G::AdsService().RemoveRewardedAdClosedEvent({this, &Game::onRewardAdClosed});
    _isRewardAdClose = true;
}

void Game::unsubscribeAds() {
    auto& ads = G::AdsService();
    ads.RemoveRewardedAdReceivedRewardEvent({this, &Game::onRewardAdReceivedRewards});
    ads.RemoveRewardedAdClosedEvent({this, &Game::onRewardAdClosed});
    ads.RemoveInterstitialCloseEvent({this, &Game::onInterstitialAdsClose});
}

void Game::grantReward() {
    const int amount = Framework::XRandom::Range(1, 4);
    PreferenceHelper::AddHint(amount);
    Analytics::TrackingManager::TrackEarnHint(amount, "game_reward_ads");
    StartRoutine([](int earned) -> Engine::Routine {
        co_await Engine::WaitSeconds{0.5f};
        auto data = std::make_shared<Info::InfoDialogData>();
        data->Type = Info::InfoPopupType::Earn_Hint;
        data->EarnValue = earned;
        Framework::DialogManager::GetInstance()->Show(C::Dialogs::Info, data);
    }(amount));
}

// From the last cell until the next stage starts the level complete dialog is in charge, so the
// game is neither paused nor given hints then.
bool Game::stageFinished() {
    auto* game = Core::GameController::Instance();
    return !game || game->CurrentState() == Core::GameController::State::Complete;
}

void Game::goToPause() {
    auto* game = Core::GameController::Instance();
    if (!game || _leaving || stageFinished()) return;
    G::AdsService().CheckAndReloadAds();
    game->PauseGame();
    Framework::DialogController* pause = Framework::DialogManager::GetInstance()->Show(C::Dialogs::Pause);
    pause->OnDialogClose.add([](Framework::DialogController*) {
        if (auto* controller = Core::GameController::Instance()) controller->ResumeGame();
    });
}

void Game::onBackPressed() {
    goToPause();
}

void Game::showInterstitialAds(float waitSeconds) {
    _isInterstitialAdsClose = false;
    Framework::SceneManager::GetInstance()->ShowLoading();
    StartRoutine([](Game* self, float wait) -> Engine::Routine {
        co_await Engine::WaitSeconds{wait};
        if (G::AdsService().IsInterstitialLoaded()) {
            G::AdsService().AddInterstitialCloseEvent({self, &Game::onInterstitialAdsClose});
            G::AdsService().ShowInterstitial();
        } else {
            Framework::SceneManager::GetInstance()->HideLoading();
        }
    }(this, waitSeconds));
}

void Game::onInterstitialAdsClose(const std::string&) {
    G::AdsService().RemoveInterstitialCloseEvent({this, &Game::onInterstitialAdsClose});
    _isInterstitialAdsClose = true;
}

void Game::update() {
    if (_isInterstitialAdsClose.exchange(false)) Framework::SceneManager::GetInstance()->HideLoading();
    if (_isRewardAdClose.exchange(false) && _isReceivedReward.exchange(false)) grantReward();
}

void Game::showStageError() {
    if (_leaving) return;
    _leaving = true;
    Engine::Log::error("game: " +
                       Core::GameController::Instance()->StageLoadFailure().value_or("stage failed"));
    if (_stageError) _stageError->setActive(true);
    StartRoutine([]() -> Engine::Routine {
        co_await Engine::WaitSeconds{StageErrorSeconds};
        // Entering the screen may still be under way; wait until the change has finished.
        while (Framework::SceneManager::GetInstance()->IsSceneLoading())
            co_await Engine::WaitFrame{};
        Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::LevelSelect);
    }());
}

} // namespace Screens::Scenes
