/*
 * Runs the home screen in two steps: initialize sets colours, the sound switch and the daily
 * figures and moves the title and bottom buttons away from their places, then didLoad connects the
 * buttons and animates everything back. The two steps must stay paired, because the animation
 * works out its targets from the shifted positions. PLAY and the daily button can both lead to the
 * gameplay scene; the selection held by DailyPlay tells the two apart.
 */
#include "screens/home/Home.h"

#include "core/DailyPlay.h"
#include "engine/App.h"
#include "engine/Ease.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/C.h"
#include "framework/DialogManager.h"
#include "framework/Dialogs.h"
#include "framework/SceneManager.h"
#include "framework/Scenes.h"
#include "progress/DailyProgress.h"
#include "progress/PreferenceHelper.h"
#include "progress/StageModeExtension.h"
#include "screens/DefaultConfig.h"
#include "screens/theme/ThemeController.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XToggle.h"
#include "services/G.h"

namespace Screens {

using Engine::Ui::RectTransform;
using Progress::PreferenceHelper;

namespace {
void shift(Engine::Node& node, float dy) {
    if (auto* rt = node.getComponent<RectTransform>()) rt->anchoredPosition.y += dy;
}
} // namespace

void Home::initialize() {
    if (auto* themes = ThemeController::Instance())
        _themeSubscription =
            themes->OnChangeTheme.add(Engine::whileAlive(*this, [](Home& self) { self.updateTheme(); }));
    Services::G::AdsService().CheckAndReloadAds();
    // Set before the listener below is added, so showing the stored setting cannot write it back.
    SoundToggle->SetIsOn(PreferenceHelper::EnableSound());
    SoundToggle->OnChange.add([](bool isOn) { PreferenceHelper::SetEnableSound(isOn); });
    updateTheme();
    updateDaily();
    // The start positions for showAnimations, which undoes exactly these offsets: a title whose
    // place is y = -220 waits at 280 and drops 500 back to -220.
    shift(_title->node(), TitleLift);
    for (Engine::Node* button : _bottomButtons)
        shift(*button, -ButtonDrop);
}

void Home::didLoad() {
    PlayBt->OnClicked.add([this](XButton&) { playGame(); });
    DailyBt->OnClicked.add([this](XButton&) { playDaily(); });
    LeaderboardBt->OnClicked.add([this](XButton&) { showLeaderboard(); });
    ShopBt->OnClicked.add([this](XButton&) { goToShop(); });
    RateBt->OnClicked.add([this](XButton&) { rate(); });
    showAnimations();
}

void Home::deinitialize() {
    if (auto* themes = ThemeController::Instance()) themes->OnChangeTheme.remove(_themeSubscription);
    Engine::Preferences::instance().flush();
}

// Runs once from initialize and again on each theme change. Without a theme controller the
// layout's own colours stay.
void Home::updateTheme() {
    auto* themes = ThemeController::Instance();
    if (!themes) return;
    _bg->setColor(themes->CurrentTheme().BgColor);
    _title->setColor(themes->CurrentTheme().TitleColor);
}

void Home::showAnimations() {
    auto* title = _title->node().getComponent<RectTransform>();
    // The target is relative to the current position, so this may run only once per shift; a
    // second run would send the title another 500 units down.
    auto drop = Engine::Tweens::anchorPos(*title, title->anchoredPosition - Engine::Vec2{0, TitleLift},
                                          TitleDropSeconds);
    drop->delay = TitleDropDelay;
    drop->ease = Engine::Ease::InOutBack;
    for (size_t i = 0; i < _bottomButtons.size(); ++i) {
        auto* rt = _bottomButtons[i]->getComponent<RectTransform>();
        auto rise = Engine::Tweens::anchorPos(*rt, rt->anchoredPosition + Engine::Vec2{0, ButtonDrop}, 0.8f);
        // Each button starts 0.05 s after the one before it: with six buttons the first starts at
        // 0.5 s, the last at 0.75 s, and the last comes to rest at 1.55 s.
        rise->delay = 0.5f + 0.05f * static_cast<float>(i);
        rise->ease = Engine::Ease::InOutElastic;
    }
}

// The stored stage is played only where the level select would let the player pick it: after
// the last stage of a mode below Master the stored mode is the next one, which may still be
// locked. Otherwise the level select opens, on the stored mode's page.
void Home::playGame() {
    const bool playable = Progress::StageModeExtension::IsPlayable(
        PreferenceHelper::LastPlayMode(), PreferenceHelper::LastLevel(), PreferenceHelper::LastStageNumber());
    Framework::SceneManager::GetInstance()->GoToScene(playable ? C::Scenes::Gameplay
                                                               : C::Scenes::LevelSelect);
}

void Home::playDaily() {
    // Must come before the scene change, as both kinds of play open the same scene.
    // Game::deinitialize clears the selection again when that screen is left.
    Core::DailyPlay::Select(true);
    Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::Gameplay);
}

void Home::updateDaily() {
    // The day is read once, so the streak and the tick refer to the same day even if midnight
    // passes between the calls.
    const int today = Core::DailyPlay::Today().Number();
    DailyStreak->text = "Streak " + std::to_string(Progress::DailyProgress::CurrentStreak(today));
    DailyBest->text = "Best " + std::to_string(Progress::DailyProgress::BestStreak());
    DailyDone->setActive(Progress::DailyProgress::CompletedOn(today));
}

void Home::showLeaderboard() {
    Services::G::LeaderboardService().ShowLeaderboard();
}

void Home::goToShop() {
    Framework::DialogManager::GetInstance()->Show(C::Dialogs::Shop, nullptr);
}

void Home::rate() {
    Engine::App::get().backend().openUrl(Framework::C::StorePageLink());
}

} // namespace Screens
