#pragma once

#include "engine/Handle.h"
#include "framework/SceneController.h"

#include <vector>

namespace Engine {
class Node;
namespace Ui {
class Image;
class Text;
} // namespace Ui
} // namespace Engine

namespace Screens {

class XButton;
class XToggle;

// The first screen: the title and a row of buttons (play the last stage, leaderboard, shop,
// rate) with the sound switch, and the daily stage's button with its streak. The title drops in and the
// buttons rise one after another.
class Home : public Framework::SceneController {
public:
    // Layout.
    XButton* PlayBt = nullptr;
    XButton* LeaderboardBt = nullptr;
    XButton* ShopBt = nullptr;
    XButton* RateBt = nullptr;
    XToggle* SoundToggle = nullptr;
    XButton* DailyBt = nullptr;
    Engine::Ui::Text* DailyStreak = nullptr;
    Engine::Ui::Text* DailyBest = nullptr;
    Engine::Node* DailyDone = nullptr;
    Engine::Ui::Image* _bg = nullptr;
    Engine::Ui::Text* _title = nullptr;
    std::vector<Engine::Node*> _bottomButtons;

    // How far the title and the buttons start from their places, in layout units.
    static constexpr float TitleLift = 500;
    static constexpr float ButtonDrop = 420;
    // When the title starts to drop after the screen is entered, and for how long it drops.
    static constexpr float TitleDropDelay = 0.1f;
    static constexpr float TitleDropSeconds = 0.2f;

protected:
    void initialize() override;
    void willLoad() override {}
    void didLoad() override;
    void focus(bool) override {}
    void deinitialize() override;

private:
    void updateTheme();
    void showAnimations();
    void playGame();
    void playDaily();
    void updateDaily();
    void showLeaderboard();
    void goToShop();
    void rate();

    int _themeSubscription = 0;
};

} // namespace Screens
