#include "screens/game/Game.h"

#include "core/DailyPlay.h"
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
#include "progress/PreferenceHelper.h"
#include "progress/StageModeExtension.h"
#include "screens/DefaultConfig.h"
#include "screens/ads/FreeHints.h"
#include "screens/ads/InterstitialWait.h"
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
    // Holds a handle because the text may be destroyed before the tween ends. The new value
    // appears at the peak: for the hint count, 0.3 s delay plus 0.2 s growth, so 0.5 s after the
    // call.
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

// False when there is no controller, whatever the state asked for.
bool gameIn(Core::GameController::State state) {
    auto* game = Core::GameController::Instance();
    return game && game->CurrentState() == state;
}

} // namespace

void Game::initialize() {
    G::AdsService().CheckAndReloadAds();
    // Subscribed here, ahead of didLoad(), to catch an early failure; whileAlive ties the callback
    // to this screen's life.
    if (auto* game = Core::GameController::Instance())
        _stageErrorSubscription = game->OnStageLoadFailed.add(
            Engine::whileAlive(*this, [](Game& self, const std::string&) { self.showStageError(); }));
}

void Game::didLoad() {
    HintBt->OnClicked.add([this](XButton&) { useHint(); });
    PauseBt->OnClicked.add([this](XButton&) { goToPause(); });
    FreehintBt->OnClicked.add([this](XButton&) { getFreeHint(); });
    _freeHints = node().addComponent<FreeHints>("game_reward_ads");
    if (auto* s = sound()) s->PlayBGM(C::Audio::Music::Bg1);
    updateData();
    updateTheme();
    if (auto* themes = ThemeController::Instance())
        _themeSubscription =
            themes->OnChangeTheme.add(Engine::whileAlive(*this, [](Game& self) { self.updateTheme(); }));
    // Picks up a failure from before the subscription. If it was reported already, _leaving makes
    // this second call do nothing.
    if (auto* game = Core::GameController::Instance(); game && game->StageLoadFailure()) showStageError();
    if (G::NeedShowAdsStart || G::IsGoHome) {
        // Coming from home with an ad loaded uses the configured loading time; any other case,
        // such as the first start, waits 3 seconds.
        const bool afterHome = G::IsGoHome && G::AdsService().IsInterstitialLoaded();
        showInterstitialAds(afterHome ? C::DefaultConfig::LoadingTimeInSeconds : 3.f);
        // Both requests are cleared together, so one entry shows at most one interstitial for
        // them.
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
    // Whoever opens the game screen next plays the stored stage unless it asks for the daily one.
    Core::DailyPlay::Select(false);
}

void Game::focus(bool isFocus) {
    if (!isFocus) {
        if (auto* s = sound()) s->PauseBGM();
        return;
    }
    // The stored counts may have changed while the screen had no focus, for example by hints
    // bought or earned.
    updateData();
    if (auto* s = sound()) s->ResumeBGM();
}

void Game::updateData() {
    if (_hintCount != PreferenceHelper::HintCount()) {
        _hintCount = PreferenceHelper::HintCount();
        pop(*HintCount, 1.2f, 0.3f, std::to_string(_hintCount));
    }
    if (auto* game = Core::GameController::Instance(); game && game->Daily()) {
        StageModeName->SetValue(C::DefaultConfig::DailyCaption);
        LevelName->SetValue(game->Daily()->Text());
        return;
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
    // A finished stage has nothing left to reveal, and a hint still revealing would be shown
    // again by the next (each reveal starts where the last one ended): no hint is spent then.
    if (stageFinished() || gameIn(Core::GameController::State::Hint)) return;
    // A successful call has already taken the hint, so the checks above must stay ahead of it.
    // With none left the shop opens and nothing is revealed.
    if (!PreferenceHelper::UseHint()) {
        goToShop();
        return;
    }
    if (auto* game = Core::GameController::Instance()) game->ShowHint();
    // Shows the lowered count at once instead of at the next focus.
    updateData();
}

void Game::goToShop() {
    Framework::DialogManager::GetInstance()->Show(C::Dialogs::Shop);
}

void Game::getFreeHint() {
    _freeHints->Request();
}

// From the last cell until the next stage starts the level complete dialog is in charge, so the
// game is neither paused nor given hints then.
bool Game::stageFinished() {
    // A missing controller counts as finished, so callers need no separate check before refusing.
    return !Core::GameController::Instance() || gameIn(Core::GameController::State::Complete);
}

void Game::goToPause() {
    auto* game = Core::GameController::Instance();
    // _leaving keeps the pause dialog from opening over a stage error that is about to change the
    // scene.
    if (!game || _leaving || stageFinished()) return;
    G::AdsService().CheckAndReloadAds();
    game->PauseGame();
    Framework::DialogController* pause = Framework::DialogManager::GetInstance()->Show(C::Dialogs::Pause);
    // Resuming hangs on the dialog's close, so no button has to do it. The controller is looked up
    // again because it may be gone by then.
    pause->OnDialogClose.add([](Framework::DialogController*) {
        if (auto* controller = Core::GameController::Instance()) controller->ResumeGame();
    });
}

void Game::onBackPressed() {
    // The entering interstitial's veil takes back as it takes taps: no pause under the ad.
    const auto* wait = node().getComponent<InterstitialWait>();
    if (wait && wait->IsWaiting()) return;
    goToPause();
}

// The entering interstitial, behind the scene manager's loading indicator.
void Game::showInterstitialAds(float waitSeconds) {
    // Must be matched by the HideLoading() in the callback, which InterstitialWait also runs when
    // no ad is loaded or its close is never reported.
    Framework::SceneManager::GetInstance()->ShowLoading();
    InterstitialWait::Of(*this).Start(waitSeconds,
                                      [] { Framework::SceneManager::GetInstance()->HideLoading(); });
}

void Game::showStageError() {
    // A failure may arrive both by event and by the check in didLoad(); the first one starts the
    // single exit routine.
    if (_leaving) return;
    _leaving = true;
    // Needs a live controller; both callers reach this point through one.
    Engine::Log::error("game: " +
                       Core::GameController::Instance()->StageLoadFailure().value_or("stage failed"));
    if (_stageError) _stageError->setActive(true);
    // The lambda captures nothing, so the coroutine does not depend on it after this statement.
    StartRoutine([]() -> Engine::Routine {
        co_await Engine::WaitSeconds{StageErrorSeconds};
        // Entering the screen may still be under way; wait until the change has finished.
        while (Framework::SceneManager::GetInstance()->IsSceneLoading())
            co_await Engine::WaitFrame{};
        // Reached once the message has had its time and no other scene change is running.
        Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::LevelSelect);
    }());
}

} // namespace Screens::Scenes
