/*
 * Declares the dialog for picking a stage; the layout must fill the public control pointers before
 * onCreate runs, as they are used there without null checks.
 */
#pragma once

#include "framework/DialogController.h"
#include "framework/DialogData.h"
#include "progress/StageMode.h"
#include "screens/BackButton.h"

namespace Engine::Ui {
class Image;
}

namespace Screens {

class StageNumberList;
class StarPanel;
class XButton;
class XText;

// The 100 stage numbers of one level; tapping an open one plays it.
class StageNumberSelect : public Framework::DialogController, public BackHandler {
public:
    // What the opener passes in; onCreate throws std::bad_cast for anything else.
    struct Data : Framework::DialogData {
        Progress::StageMode Mode = Progress::StageMode::Beginner;
        int Level = 1;
    };

    // Layout.
    XButton* CloseBt = nullptr;
    XText* StageModeName = nullptr;
    XText* LevelName = nullptr;
    // The Screens:: prefix is needed because the member has the same name as its type and would
    // otherwise hide it.
    Screens::StarPanel* StarPanel = nullptr;
    Screens::StageNumberList* StageNumberList = nullptr;
    Engine::Ui::Image* _bg = nullptr;
    Engine::Ui::Image* _topPanelBg = nullptr;

    void onBackPressed() override;

protected:
    void onCreate(std::shared_ptr<Framework::DialogData> data) override;
    void onOpen() override;
    void onClose() override;

private:
    void updateTheme();
    void playGame(Progress::StageMode mode, int level, int number);

    std::shared_ptr<Data> _data;
    // Ids from the events' add calls, kept so that onClose can remove exactly these handlers.
    int _themeSubscription = 0;
    int _playSubscription = 0;
};

} // namespace Screens
