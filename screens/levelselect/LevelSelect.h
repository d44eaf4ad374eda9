#pragma once

#include "framework/SceneController.h"
#include "progress/StageMode.h"
#include "screens/BackButton.h"

#include <vector>

namespace Engine::Ui {
class Image;
class PagingView;
} // namespace Engine::Ui

namespace Screens {

class LevelPanelList;
class StageModeLocker;
class StarPanel;
class XText;

// The four modes as swipeable pages of five levels each, with the mode's name and total
// progress in the header and a lock over modes not yet released.
class LevelSelect : public Framework::SceneController, public BackHandler {
public:
    struct StageModeMapper {
        Progress::StageMode Mode = Progress::StageMode::Beginner;
        Screens::LevelPanelList* LevelPanelList = nullptr;
    };

    // Layout.
    XText* ModeName = nullptr;
    Screens::StarPanel* StarPanel = nullptr;
    std::vector<StageModeMapper> StageModes;
    Engine::Ui::PagingView* _pagingView = nullptr;
    StageModeLocker* Locker = nullptr;
    Engine::Ui::Image* _bg = nullptr;
    Engine::Ui::Image* _topPanelBg = nullptr;
    // One dot per page under the header; the current page's is bright.
    std::vector<Engine::Ui::Image*> _pageDots;
    // Under the pages while another page follows.
    Engine::Node* _swipeHint = nullptr;

    Progress::StageMode CurrentStageMode() const { return _currentStageMode; }
    void onBackPressed() override;

protected:
    void initialize() override;
    void willLoad() override {}
    void didLoad() override;
    void focus(bool) override {}
    void deinitialize() override;

private:
    void updateTheme();
    void selectMode(int mode);
    void selectLevel(Progress::StageMode mode, int level);
    void showPageDots();

    Progress::StageMode _currentStageMode = Progress::StageMode::Beginner;
    int _themeSubscription = 0;
    int _pageSubscription = 0;
};

} // namespace Screens
