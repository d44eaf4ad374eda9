#pragma once

#include "framework/DialogController.h"
#include "screens/AdsAction.h"
#include "screens/levelcomplete/LevelCompleteData.h"

#include <memory>
#include <string>

namespace Engine {
class Node;
}
namespace Core {
class EffectController;
}

namespace Screens {

class XButton;
class XText;

// Opened over the game screen when a stage is complete: shows which stage, celebrates, grows a
// star and offers the next stage, home, the leaderboard and sharing. It moves the stored stage
// address on when it is created, asks for a rating after stage 10, and may show an interstitial
// before continuing or going home.
class LevelComplete : public Framework::DialogController {
public:
    using Data = LevelCompleteData;

    // Layout.
    XButton* ContinueBt = nullptr;
    XButton* HomeBt = nullptr;
    XButton* LeaderBoardBt = nullptr;
    XButton* ShareBt = nullptr;
    XText* StageModeName = nullptr;
    XText* LevelName = nullptr;
    Core::EffectController* EffectController = nullptr;
    Engine::Node* _star = nullptr;
    Engine::Node* _nextBt = nullptr;

protected:
    void onCreate(std::shared_ptr<Framework::DialogData> data) override;
    void onOpen() override;
    void onClose() override;
    void onResume() override;

private:
    void playNextLevel();
    void gotoHome();
    void openLeaderBoard();
    void shareGame();
    void nextLevel();
    bool needShowAds() const;
    static bool needShowEffect();
    bool isCanShowRating() const;
    void showRating();
    void rate();
    void celebrate();
    void showInterstitialAds(C::AdsAction action);

    std::shared_ptr<Data> _data;
    C::AdsAction _adsAction = C::AdsAction::None;
    // Hiding the loading indicator resumes the dialog opened last; when that was the rating
    // question, this dialog resumes itself.
    bool _awaitingResume = false;
};

} // namespace Screens
