/*
 * Runs the dialog shown after a finished stage: it names the stage, moves the stored address on,
 * celebrates, and then leads to the next stage, the level select or home. The record taken in
 * onCreate steers the later steps, and a non-empty Daily in it leaves the stored address alone and
 * makes continuing go home. When an interstitial comes first, the chosen action waits in
 * _adsAction until onResume carries it out; otherwise the move happens at once.
 */
#include "screens/levelcomplete/LevelComplete.h"

#include "analytics/TrackingManager.h"
#include "core/EffectController.h"
#include "core/GameController.h"
#include "engine/App.h"
#include "engine/Ease.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "framework/C.h"
#include "framework/DialogManager.h"
#include "framework/Dialogs.h"
#include "framework/SceneManager.h"
#include "framework/Scenes.h"
#include "framework/XRandom.h"
#include "progress/PreferenceHelper.h"
#include "progress/ProfileService.h"
#include "progress/StageModeExtension.h"
#include "screens/DefaultConfig.h"
#include "screens/ads/InterstitialWait.h"
#include "screens/info/YesNo.h"
#include "screens/levelcomplete/LevelCompleteRules.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundManager.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"
#include "services/G.h"
#include "services/NativeHelper.h"

#include <typeinfo>

namespace Screens {

using Framework::XRandom;
using Progress::PreferenceHelper;
using Services::G;

namespace {
void playSE(const std::string& name) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySE(name);
}
} // namespace

void LevelComplete::onCreate(std::shared_ptr<Framework::DialogData> data) {
    _data = std::dynamic_pointer_cast<Data>(data);
    // A missing record or one of another type is refused here, because the other methods use _data
    // without checking it.
    if (!_data) throw std::bad_cast();
    G::AdsService().CheckAndReloadAds();
    // The star starts with no size and the next button hidden; onOpen grows the one and then
    // reveals the other.
    _star->setLocalScale({0, 0, 1});
    _adsAction = C::AdsAction::None;
    _nextBt->setActive(false);
    if (!_data->Daily.empty()) {
        // The daily stage moves no stored address; continuing goes home.
        StageModeName->SetValue(C::DefaultConfig::DailyCaption);
        LevelName->SetValue(_data->Daily);
        return;
    }
    StageModeName->SetValue(Progress::StageModeExtension::GetName(PreferenceHelper::LastPlayMode()));
    LevelName->SetValue("Level " + std::to_string(PreferenceHelper::LastLevel()) + " - " +
                        std::to_string(PreferenceHelper::LastStageNumber()));
    // Must come after the captions, which read the stored address: moved earlier, they would name
    // the stage to come instead of the one just finished.
    LevelCompleteRules::AdvanceStoredAddress(_data->Mode, _data->Level, _data->StageNumber);
}

void LevelComplete::onOpen() {
    ContinueBt->OnClicked.add([this](XButton&) { playNextLevel(); });
    HomeBt->OnClicked.add([this](XButton&) { gotoHome(); });
    LeaderBoardBt->OnClicked.add([this](XButton&) { openLeaderBoard(); });
    ShareBt->OnClicked.add([this](XButton&) { shareGame(); });
    celebrate();
    if (isCanShowRating()) showRating();
    auto grow = Engine::Tweens::scale(*_star, {1.1f, 1.1f, 1}, 0.5f);
    grow->delay = 0.2f;
    grow->ease = Engine::Ease::InOutElastic;
    // Runs 0.7 s after opening (0.2 delay, 0.5 growth). It holds a handle instead of the dialog,
    // since the node may be gone by then.
    grow->onComplete = [next = _nextBt->handle()] {
        if (Engine::Node* node = next.get()) node->setActive(true);
    };
}

void LevelComplete::onClose() {
    ContinueBt->RemoveAllListeners();
    HomeBt->RemoveAllListeners();
    LeaderBoardBt->RemoveAllListeners();
    ShareBt->RemoveAllListeners();
}

// Usually shows effect 4 with the plain completion sound at once; when needShowEffect draws a hit,
// a randomly chosen effect and its win sound follow after 0.15 s instead.
void LevelComplete::celebrate() {
    if (!needShowEffect()) {
        EffectController->ShowEffect(4);
        playSE(C::Audio::Sound::Complete);
        return;
    }
    // The dialog is passed as a parameter because a coroutine copies its parameters into its
    // frame. A capture would live in the temporary lambda, which is gone by the time the wait
    // ends.
    StartRoutine([](LevelComplete* self) -> Engine::Routine {
        co_await Engine::WaitSeconds{0.15f};
        // One index picks both the effect and the sound, so the order of SEWins has to match the
        // order of the effects.
        const int idx = XRandom::Range(0, static_cast<int>(C::Audio::Sound::SEWins.size()));
        self->EffectController->ShowEffect(idx);
        playSE(C::Audio::Sound::SEWins[static_cast<size_t>(idx)]);
    }(this));
}

bool LevelComplete::needShowEffect() {
    return XRandom::Range(0, 5) == 2;
}

// Without a profile service the question is not asked.
bool LevelComplete::isCanShowRating() const {
    auto* profile = G::ProfileService();
    return profile && LevelCompleteRules::CanShowRating(profile->NeedShowRating(), _data->StageNumber);
}

void LevelComplete::showRating() {
    auto data = std::make_shared<YesNo::YesNoDialogData>();
    data->Type = YesNo::YesNoPopupType::Rating;
    auto* question =
        dynamic_cast<YesNo*>(Framework::DialogManager::GetInstance()->Show(C::Dialogs::YesNo, data));
    // The answer can come after this dialog has gone, so the handler runs only while it is alive.
    if (question)
        question->OnYes.add(Engine::whileAlive(*this, [](LevelComplete& self, YesNo*) { self.rate(); }));
}

void LevelComplete::rate() {
    // Only a yes comes here and clears the flag; after a no it stays as it was, so a later stage
    // may ask again.
    if (auto* profile = G::ProfileService()) profile->SetNeedShowRating(false);
    Engine::App::get().backend().openUrl(Framework::C::StorePageLink());
}

bool LevelComplete::needShowAds() const {
    auto* profile = G::ProfileService();
    // A missing profile counts as zero game starts.
    const int startGameCount = profile ? profile->StartGameCount() : 0;
    return LevelCompleteRules::NeedShowAds(_data->Mode, _data->Level, startGameCount);
}

void LevelComplete::playNextLevel() {
    // The rules may call for an ad, but the player waits only if one is already loaded; otherwise
    // play goes on directly.
    if (needShowAds() && G::AdsService().IsInterstitialLoaded()) {
        showInterstitialAds(C::AdsAction::NextLevel);
        return;
    }
    nextLevel();
}

void LevelComplete::nextLevel() {
    // Checked before the rules, because a daily record carries no address of its own for them to
    // judge.
    if (!_data->Daily.empty()) {
        Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::Home);
        return;
    }
    // Decided from the record of the finished stage, not from the stored address, which onCreate
    // has already moved on.
    switch (LevelCompleteRules::AfterStage(_data->Mode, _data->Level, _data->StageNumber)) {
    case LevelCompleteRules::Next::NextStage:
        if (auto* game = Core::GameController::Instance()) game->GoNextLevel();
        break;
    case LevelCompleteRules::Next::Home:
        Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::Home);
        break;
    case LevelCompleteRules::Next::LevelSelect:
        Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::LevelSelect);
        break;
    }
}

void LevelComplete::gotoHome() {
    // Read by Game::didLoad: the next entry to the game screen shows an interstitial and clears
    // the flag.
    G::IsGoHome = true;
    Analytics::TrackingManager::InterstitialAction = "tap_home_level_complete";
    // Unlike continuing, going home does not ask needShowAds; a loaded ad is enough.
    if (G::AdsService().IsInterstitialLoaded()) {
        showInterstitialAds(C::AdsAction::GoHome);
        return;
    }
    Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::Home);
}

void LevelComplete::openLeaderBoard() {
    G::LeaderboardService().ShowLeaderboard();
}

void LevelComplete::shareGame() {
    Services::NativeHelper::ShareGameWithText(C::DefaultConfig::GAME_NAME);
}

void LevelComplete::showInterstitialAds(C::AdsAction action) {
    // Stored before the wait starts, since onResume learns from it where to go.
    _adsAction = action;
    Framework::DialogManager::GetInstance()->ShowLoading();
    InterstitialWait::Of(*this).Start(C::DefaultConfig::LoadingTimeInSeconds,
                                      Engine::whileAlive(*this, [](LevelComplete& self) {
                                          // Set before the loading indicator is hidden. If hiding
                                          // it already leads to onResume, that call clears the
                                          // flag and the check below skips a second one; if not,
                                          // the call is made here. Either way the action is
                                          // carried out once.
                                          self._awaitingResume = true;
                                          Framework::DialogManager::GetInstance()->HideLoading();
                                          if (self._awaitingResume) self.onResume();
                                      }));
}

void LevelComplete::onResume() {
    _awaitingResume = false;
    G::AdsService().CheckAndReloadAds();
    switch (_adsAction) {
    case C::AdsAction::GoHome:
        Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::Home);
        break;
    case C::AdsAction::NextLevel:
        nextLevel();
        break;
    // With None, a resume only has the ads checked and leaves the dialog where it is.
    default:
        break;
    }
}

} // namespace Screens
