/*
 * Runs the stage number dialog of one level. onCreate fills the view from the data passed in,
 * onOpen connects the close button and the list's clicks, and onClose disconnects them along with
 * the theme handler. A tap on a number ends in playGame, which stores the choice and moves to the
 * gameplay scene.
 */
#include "screens/stagenumber/StageNumberSelect.h"

#include "engine/Preferences.h"
#include "engine/ui/Image.h"
#include "framework/DialogManager.h"
#include "framework/SceneManager.h"
#include "framework/Scenes.h"
#include "progress/PreferenceHelper.h"
#include "progress/StageModeExtension.h"
#include "screens/levelselect/StarPanel.h"
#include "screens/stagenumber/StageNumberList.h"
#include "screens/stagenumber/StageNumberPages.h"
#include "screens/theme/ThemeController.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"

#include <typeinfo>

namespace Screens {

using Progress::PreferenceHelper;
using Progress::StageMode;
using Progress::StageModeExtension;

void StageNumberSelect::onCreate(std::shared_ptr<Framework::DialogData> data) {
    _data = std::dynamic_pointer_cast<Data>(data);
    // The cast yields null both for missing data and for data of another type, so either one stops
    // here before _data is used.
    if (!_data) throw std::bad_cast();
    StageNumberList->Init();
    StageNumberList->Display(_data->Mode, _data->Level);
    // Reads the states of the cells, so it has to come after the list's Display.
    showFirstToPlay();
    LevelName->SetValue("Level " + std::to_string(_data->Level));
    StarPanel->Display(StageModeExtension::GetCompleteCount(_data->Mode, _data->Level), 100);
    StageModeName->SetValue(StageModeExtension::GetName(_data->Mode));
    updateTheme();
    if (auto* themes = ThemeController::Instance())
        _themeSubscription = themes->OnChangeTheme.add(
            Engine::whileAlive(*this, [](StageNumberSelect& self) { self.updateTheme(); }));
}

// Passed cells don't count as still to play: with cells 0 to 19 passed and cell 20 unlocked, it
// asks for cell 20. When no cell is unlocked, no page is asked for.
void StageNumberSelect::showFirstToPlay() {
    if (!Pages) return;
    for (int i = 0; i < StageNumberList->Count(); ++i)
        if (StageNumberList->getItem(i)->CurrentState() == StageNumber::State::Unlocked) {
            Pages->ShowCell(i);
            return;
        }
}

void StageNumberSelect::onOpen() {
    CloseBt->OnClicked.add([](XButton&) { Framework::DialogManager::GetInstance()->Close(); });
    _playSubscription = StageNumberList->OnStageNumberClicked.add(
        [this](StageMode mode, int level, int number) { playGame(mode, level, number); });
}

void StageNumberSelect::onClose() {
    CloseBt->RemoveAllListeners();
    // The controller may be absent here just as in onCreate, where no handler was added in that
    // case.
    if (auto* themes = ThemeController::Instance()) themes->OnChangeTheme.remove(_themeSubscription);
    // Closing twice (a forced close of everything) must not leave a stale handler behind.
    StageNumberList->OnStageNumberClicked.remove(_playSubscription);
}

void StageNumberSelect::updateTheme() {
    auto* themes = ThemeController::Instance();
    if (!themes) return;
    _bg->setColor(themes->CurrentTheme().BgColor);
    _topPanelBg->setColor(themes->CurrentTheme().TopPanelColor);
}

void StageNumberSelect::playGame(StageMode mode, int level, int number) {
    PreferenceHelper::SetLastPlayMode(mode);
    PreferenceHelper::SetLastLevel(level);
    PreferenceHelper::SetLastStageNumber(number);
    // The choice is stored and flushed before the scene change is requested, so it is in the
    // preferences by the time gameplay starts.
    Engine::Preferences::instance().flush();
    Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::Gameplay);
}

void StageNumberSelect::onBackPressed() {
    Framework::DialogManager::GetInstance()->Close();
}

} // namespace Screens
