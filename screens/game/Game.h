#pragma once

#include "framework/SceneController.h"
#include "screens/BackButton.h"

#include <string>

namespace Engine {
class Camera;
class Node;
} // namespace Engine

namespace Screens {

class FreeHints;
class XButton;
class XText;

namespace Scenes {

// The game screen's controller: the HUD around the grid (mode and level captions, hint count,
// hint, free-hint and pause buttons). It spends hints or opens the shop, grants the hints of a
// watched rewarded video, may show an interstitial on entering, wraps the pause dialog around
// the game controller, follows the theme and plays the music.
class Game : public Framework::SceneController, public BackHandler {
public:
    // Layout.
    XButton* HintBt = nullptr;
    XButton* PauseBt = nullptr;
    XButton* FreehintBt = nullptr;
    XText* HintCount = nullptr;
    XText* StageModeName = nullptr;
    XText* LevelName = nullptr;
    Engine::Camera* _camera = nullptr;
    // The short message shown when the stage cannot be loaded.
    Engine::Node* _stageError = nullptr;

    // Seconds the stage error stays before the screen goes back to the level select screen.
    static constexpr float StageErrorSeconds = 1.5f;

    // Back pauses the stage being played (not one already complete, whose dialog is coming).
    void onBackPressed() override;

protected:
    void initialize() override;
    void willLoad() override {}
    void didLoad() override;
    void focus(bool isFocus) override;
    void deinitialize() override;

private:
    void updateData();
    void updateTheme();
    void useHint();
    void goToPause();
    static bool stageFinished();
    void getFreeHint();
    void goToShop();
    void showInterstitialAds(float waitSeconds);
    void showStageError();

    int _hintCount = -1;
    int _stageNumberCount = -1;
    FreeHints* _freeHints = nullptr;
    int _themeSubscription = 0;
    int _stageErrorSubscription = 0;
    bool _leaving = false;
};

} // namespace Scenes
} // namespace Screens
