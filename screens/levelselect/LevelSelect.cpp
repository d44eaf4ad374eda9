/*
 * Drives the level select screen from one value, the current mode. Loading restores the last
 * played mode, and each later page change runs through selectMode, which refreshes the header, the
 * lock, the swipe hint and the dots together. A tapped level leads to the stage number dialog, and
 * back leads home. Page numbers and mode values are cast into each other, so the pages must stand
 * in the order of the enum's values.
 */
#include "screens/levelselect/LevelSelect.h"

#include "engine/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagingView.h"
#include "framework/DialogManager.h"
#include "framework/Dialogs.h"
#include "framework/SceneManager.h"
#include "framework/Scenes.h"
#include "progress/PreferenceHelper.h"
#include "progress/StageModeExtension.h"
#include "screens/LayoutKit.h"
#include "screens/levelselect/LevelPanelList.h"
#include "screens/levelselect/StageModeLocker.h"
#include "screens/levelselect/StarPanel.h"
#include "screens/stagenumber/StageNumberSelect.h"
#include "screens/theme/ThemeController.h"
#include "screens/widgets/XText.h"

#include <memory>

namespace Screens {

using Progress::PreferenceHelper;
using Progress::StageMode;
using Progress::StageModeExtension;

void LevelSelect::initialize() {
    if (auto* themes = ThemeController::Instance())
        _themeSubscription = themes->OnChangeTheme.add(
            Engine::whileAlive(*this, [](LevelSelect& self) { self.updateTheme(); }));
    for (const StageModeMapper& mapper : StageModes)
        mapper.LevelPanelList->Init(5);
    // The subscription only reports later changes, so the current theme is applied once by hand.
    updateTheme();
}

void LevelSelect::didLoad() {
    for (const StageModeMapper& mapper : StageModes) {
        mapper.LevelPanelList->Display(mapper.Mode);
        mapper.LevelPanelList->OnSelectLevel.add(
            [this](StageMode mode, int level) { selectLevel(mode, level); });
    }
    _currentStageMode = PreferenceHelper::LastPlayMode();
    _pagingView->setPage(static_cast<int>(_currentStageMode), false);
    // Subscribed after setPage, so the opening page is not reported here and selectMode is called
    // directly below. The handler captures this; the kept id lets deinitialize remove it.
    _pageSubscription = _pagingView->onPageChanged.add([this](int page) { selectMode(page); });
    selectMode(static_cast<int>(_currentStageMode));
    Locker->SelectStageMode(_currentStageMode);
}

void LevelSelect::deinitialize() {
    if (auto* themes = ThemeController::Instance()) themes->OnChangeTheme.remove(_themeSubscription);
    if (_pagingView) _pagingView->onPageChanged.remove(_pageSubscription);
    Engine::Preferences::instance().flush();
}

void LevelSelect::updateTheme() {
    auto* themes = ThemeController::Instance();
    // Without a theme controller the colours given by the layout stay.
    if (!themes) return;
    _bg->setColor(themes->CurrentTheme().BgColor);
    _topPanelBg->setColor(themes->CurrentTheme().TopPanelColor);
    showPageDots();
}

void LevelSelect::selectMode(int mode) {
    _currentStageMode = static_cast<StageMode>(mode);
    ModeName->SetValue(StageModeExtension::GetName(_currentStageMode));
    // 500 is a mode's share of the 2000 stages: five levels of 100.
    StarPanel->Display(StageModeExtension::GetCompleteCountSummary(_currentStageMode), 500);
    Locker->SelectStageMode(_currentStageMode);
    // With four modes, pages 0 to 2 show the hint and page 3 hides it.
    if (_swipeHint) _swipeHint->setActive(mode + 1 < static_cast<int>(StageModes.size()));
    showPageDots();
}

// Runs on a theme change as well as a page change, because the dots take both their ink from the
// theme and their brightness from the current mode.
void LevelSelect::showPageDots() {
    const Engine::Color ink = ThemePaint::ColorOf(ThemePaint::Role::Text);
    for (size_t i = 0; i < _pageDots.size(); ++i)
        _pageDots[i]->setColor(
            ink.withAlpha(static_cast<int>(i) == static_cast<int>(_currentStageMode) ? 0.9f : 0.2f));
}

void LevelSelect::selectLevel(StageMode mode, int level) {
    auto data = std::make_shared<StageNumberSelect::Data>();
    data->Mode = mode;
    data->Level = level;
    Framework::DialogManager::GetInstance()->Show(C::Dialogs::StageNumberSelect, data);
}

void LevelSelect::onBackPressed() {
    Framework::SceneManager::GetInstance()->GoToScene(C::Scenes::Home);
}

} // namespace Screens
