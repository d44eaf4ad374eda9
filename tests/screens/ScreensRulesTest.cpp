/*
 * Checks the rules the screens keep beyond the advert flow: when a hint is spent, what a finished
 * stage still accepts, when the rating question comes, which stages can be opened, and what the
 * back button does. Most cases reach a stage with playStage, then tap nodes by name or open a
 * dialog directly with show, let the animations run, and look at the top dialog, the scene name
 * and the stored progress. Times matter, because taps and stored values often take effect at once
 * while labels and dialogs follow later. The last groups swap the resource folder for one of their
 * own or change the window size.
 */
#include "ScreensFixture.h"

#include "core/GameController.h"
#include "engine/Resources.h"
#include "framework/C.h"
#include "framework/Dialogs.h"
#include "progress/ProfileService.h"
#include "screens/BackButton.h"
#include "screens/DefaultConfig.h"
#include "screens/info/YesNo.h"
#include "screens/levelcomplete/LevelComplete.h"
#include "screens/pause/Pause.h"
#include "screens/shop/Shop.h"
#include "screens/shop/ShopItemList.h"
#include "screens/stagenumber/StageNumberPages.h"
#include "screens/stagenumber/StageNumberSelect.h"
#include "screens/widgets/XText.h"

#include <fstream>

using Progress::PreferenceHelper;
using Progress::StageMode;
using Services::G;

namespace {

// The data for opening the level complete dialog without solving anything. It names the stage just
// finished, not the one that follows.
std::shared_ptr<Screens::LevelComplete::Data> completed(StageMode mode, int level, int stage) {
    return std::make_shared<Screens::LevelComplete::Data>(mode, level, stage);
}

// There is a controller only while a stage is open, so this must not be called from Home or the
// level select.
Core::GameController& game() {
    return *Core::GameController::Instance();
}

TEST_F(ScreensTest, HintWithNoneLeftOpensTheShopAndSpendsNothing) {
    playStage(StageMode::Beginner, 1, 4);
    // Spends the whole stock: UseHint returns false once nothing is left, which ends the loop.
    while (PreferenceHelper::UseHint()) {
    }
    tap("HintBt");
    wait(0.6f);
    EXPECT_NE(topDialog<Screens::Shop>(), nullptr);
    EXPECT_EQ(PreferenceHelper::HintCount(), 0);
    EXPECT_NE(game().CurrentState(), Core::GameController::State::Hint);
}

TEST_F(ScreensTest, AHintSpendsOneAndThePoppedCountFollows) {
    playStage(StageMode::Beginner, 1, 4);
    // The tutorial's reveal of this small stage's line is over: the hint is the only reveal.
    wait(1.5f);
    tap("HintBt");
    // The stored count drops with the tap itself, while the label follows only after its short
    // animation.
    EXPECT_EQ(PreferenceHelper::HintCount(), 9);
    EXPECT_EQ(game().CurrentState(), Core::GameController::State::Hint);
    wait(0.7f);
    EXPECT_EQ(textOf("HintCount"), "9");
}

// A reveal takes its start from where the last one ended, so a second hint tapped while one is
// still revealing would show the same cells again for a second hint.
TEST_F(ScreensTest, AHintTappedWhileOneIsRevealingSpendsNothing) {
    unlock(StageMode::Beginner, 2, 1);
    // Set before the start so that the play button opens level 2, stage 1.
    PreferenceHelper::SetLastLevel(2);
    startUp();
    // With the tutorial passed it reveals no cells of its own, which would be counted as hinted
    // below.
    G::ProfileService()->PassTutorial();
    tap("PlayBt");
    wait(2);
    // Counts the cells that show their hint mark; activeSelf adds 1 or 0 for each.
    const auto hinted = [] {
        int count = 0;
        for (Engine::Node* node : Engine::App::get().findWithTag(Core::PanelTemplate::Tag))
            count += node->getComponent<Core::Panel>()->Parts().objHintContainer->activeSelf();
        return count;
    };
    tap("HintBt");
    // Follows with no frame in between, so the first reveal is still running. Of the 10 hints only
    // one may go.
    tap("HintBt");
    EXPECT_EQ(PreferenceHelper::HintCount(), 9);
    wait(0.6f);
    // One hint reveals five cells here. After the next one it is ten, which shows that it went on
    // and did not repeat the first five.
    EXPECT_EQ(hinted(), 5);
    tap("HintBt");
    wait(0.6f);
    EXPECT_EQ(PreferenceHelper::HintCount(), 8);
    EXPECT_EQ(hinted(), 10) << "the next hint goes on from the last one";
}

// Between the last cell and the next stage the level complete dialog is in charge.
TEST_F(ScreensTest, AFinishedStageTakesNoHintAndNoPause) {
    playStage(StageMode::Beginner, 1, 4);
    // Taken before solving, because the first completion of a stage itself gives a hint.
    const int hints = PreferenceHelper::HintCount();
    solveStage();
    ASSERT_EQ(game().CurrentState(), Core::GameController::State::Complete);
    // Both taps come while the state is already Complete but the dialog has not opened yet.
    tap("HintBt");
    tap("PauseBt");
    wait(3);
    // A hint spent by the tap would cancel the one gained and leave the old number.
    EXPECT_EQ(PreferenceHelper::HintCount(), hints + 1) << "only the first completion's hint";
    EXPECT_NE(topDialog<Screens::LevelComplete>(), nullptr);
    EXPECT_EQ(dialogs().size(), 1u) << "no pause dialog under it";
}

TEST_F(ScreensTest, TheLevelCompleteDialogStoresTheNextStageButShowsTheCompletedOne) {
    playStage(StageMode::Expert, 2, 37);
    auto* dialog = dynamic_cast<Screens::LevelComplete*>(
        show(C::Dialogs::LevelCompleted, completed(StageMode::Expert, 2, 37)));
    ASSERT_NE(dialog, nullptr);
    // The next stage is stored as soon as the dialog opens, so a player who leaves now comes back
    // to 38, while the title still names stage 37.
    EXPECT_EQ(PreferenceHelper::LastStageNumber(), 38);
    EXPECT_EQ(dialog->LevelName->Value(), "Level 2 - 37");
    EXPECT_EQ(dialog->StageModeName->Value(), "Expert");
    EXPECT_FALSE(find("NextBt")) << "hidden until the star has grown";
    wait(1.3f);
    EXPECT_TRUE(find("NextBt"));
}

TEST_F(ScreensTest, TheRatingQuestionComesOnlyAfterStageTenWhileWanted) {
    struct Case {
        int stage;
        bool wanted;
        bool asked;
    };
    // Stage 10 while wanted is the one case that asks. The other two each change one condition:
    // the stage number, then the wish.
    for (const Case c : {Case{10, true, true}, Case{11, true, false}, Case{10, false, false}}) {
        SCOPED_TRACE(c.stage);
        playStage(StageMode::Beginner, 1, c.stage);
        G::ProfileService()->SetNeedShowRating(c.wanted);
        show(C::Dialogs::LevelCompleted, completed(StageMode::Beginner, 1, c.stage));
        wait(0.6f);
        EXPECT_EQ(topDialog<Screens::YesNo>() != nullptr, c.asked);
        // Ends the round at Home, so that the next playStage does not start with a dialog still
        // open.
        tap("HomeBt");
        wait(1.5f);
    }
}

TEST_F(ScreensTest, YesToTheRatingStopsAskingAndOpensTheStorePage) {
    playStage(StageMode::Beginner, 1, 10);
    show(C::Dialogs::LevelCompleted, completed(StageMode::Beginner, 1, 10));
    // Long enough for the level complete dialog and then the question over it to open.
    wait(1.2f);
    tap("YesButton");
    EXPECT_FALSE(G::ProfileService()->NeedShowRating());
    ASSERT_EQ(backend.openedUrls.size(), 1u);
    EXPECT_EQ(backend.openedUrls[0], Framework::C::StorePageLink());
    // The question closes and the dialog beneath it is on top again, so the player can go on from
    // there.
    wait(0.6f);
    EXPECT_NE(topDialog<Screens::LevelComplete>(), nullptr);
}

// The interstitial's pending action reaches the level complete dialog even though the rating
// question, opened over it later, is the dialog the loading indicator would resume.
TEST_F(ScreensTest, ContinueBehindAnInterstitialAfterTheRatingQuestionStillGoesOn) {
    playStage(StageMode::Beginner, 1, 10);
    // Raises the count to a multiple of five, for instance from 1 to 5, where Continue is expected
    // to wait for an interstitial. A count already there is left alone.
    while (G::ProfileService()->StartGameCount() % 5 != 0)
        G::ProfileService()->IncreaseStartGameCount();
    ads().interstitialLoaded = true;
    show(C::Dialogs::LevelCompleted, completed(StageMode::Beginner, 1, 10));
    wait(1.2f);
    ASSERT_NE(topDialog<Screens::YesNo>(), nullptr);
    tap("NoButton");
    wait(0.6f);
    tap("ContinueBt");
    // Just past the loading wait, so the ad is on screen but has not reported closing. The dialog
    // has to stay until it does.
    wait(C::DefaultConfig::LoadingTimeInSeconds + 0.1f);
    EXPECT_EQ(ads().interstitialsShown, 1);
    EXPECT_NE(topDialog<Screens::LevelComplete>(), nullptr) << "waits for the advert";
    FakeAds::raise(ads().interstitialClose);
    wait(1.5f);
    EXPECT_TRUE(dialogs().empty());
    // Stage 10 was completed, so going on means stage 11 of the same level.
    EXPECT_EQ(game().LevelName(), "Beginner_1_11");
}

TEST_F(ScreensTest, HomeFromLevelCompleteWithoutAnAdvertGoesAtOnce) {
    playStage(StageMode::Beginner, 1, 4);
    show(C::Dialogs::LevelCompleted, completed(StageMode::Beginner, 1, 4));
    wait(0.6f);
    tap("HomeBt");
    // The flag is set even though no ad is loaded; only the wait is left out.
    EXPECT_TRUE(G::IsGoHome);
    wait(1.5f);
    EXPECT_EQ(sceneName(), "Home");
}

TEST_F(ScreensTest, LockedStageNumbersIgnoreTapsAndAPassedOneAboveTheMaximumPlays) {
    // The entries count from 0, so entry 49 is stage 50. The stages before it stay unpassed, which
    // leaves stage 10 locked although a later one is open.
    std::vector<bool> passed(100, false);
    passed[49] = true;
    PreferenceHelper::SetStageCompleteStateBeginner(2, passed);
    openLevelSelect();
    auto data = std::make_shared<Screens::StageNumberSelect::Data>();
    data->Mode = StageMode::Beginner;
    data->Level = 2;
    show(C::Dialogs::StageNumberSelect, data);
    wait(0.6f);
    tap("StageNumber10");
    wait(1);
    EXPECT_EQ(sceneName(), "LevelSelect");
    ASSERT_NE(topDialog<Screens::StageNumberSelect>(), nullptr);
    topDialog<Screens::StageNumberSelect>()->Pages->ShowCell(49); // the page it is on, as a swipe would
    wait(0.1f);
    tap("StageNumber50");
    // Level and stage are stored by the tap itself, before the change of scene has run.
    EXPECT_EQ(PreferenceHelper::LastLevel(), 2);
    EXPECT_EQ(PreferenceHelper::LastStageNumber(), 50);
    wait(2);
    EXPECT_EQ(sceneName(), "Game");
    EXPECT_EQ(game().LevelName(), "Beginner_2_50");
}

TEST_F(ScreensTest, TheBackButtonClosesOrPausesAndOnHomeDoesNothing) {
    startUp();
    // Home has neither a dialog to close nor a game to pause, so the press must leave everything
    // as it is.
    Screens::BackButton::Press();
    wait(1);
    EXPECT_EQ(sceneName(), "Home");
    EXPECT_TRUE(dialogs().empty());

    tap("PlayBt");
    wait(2);
    // The same button first opens the pause dialog and then closes it, and the game's state has to
    // follow both ways.
    Screens::BackButton::Press();
    wait(0.6f);
    EXPECT_NE(topDialog<Screens::Pause>(), nullptr);
    EXPECT_EQ(game().CurrentState(), Core::GameController::State::Pause);
    Screens::BackButton::Press();
    wait(0.6f);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_NE(game().CurrentState(), Core::GameController::State::Pause);

    solveStage();
    ASSERT_EQ(game().CurrentState(), Core::GameController::State::Complete);
    // The stage is complete but its dialog is not open yet. A pause here would put a second dialog
    // beside it.
    Screens::BackButton::Press();
    EXPECT_EQ(game().CurrentState(), Core::GameController::State::Complete)
        << "a finished stage is not paused";
    wait(1.5f);
    ASSERT_NE(topDialog<Screens::LevelComplete>(), nullptr);
    Screens::BackButton::Press();
    wait(0.6f);
    EXPECT_NE(topDialog<Screens::LevelComplete>(), nullptr) << "it has no close button";
    EXPECT_EQ(dialogs().size(), 1u);
}

// A stage file that is not a stage, or too large to be one (refused before it is read).
class UnloadableStageTest : public ScreensTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnloadableStageTest, ShowsAMessageAndGoesBackToTheLevels) {
    // The first text is JSON cut off in the middle. The second is valid JSON padded with 2 << 20 =
    // 2097152 spaces, so its size is the only reason to refuse it.
    const std::string content =
        std::string(GetParam()) == "broken" ? "[[1, 2], [3" : "[[1]" + std::string(2 << 20, ' ') + "]";
    // The resource root is shared by the whole program, so the old value is kept and put back.
    const std::filesystem::path previousRoot = Engine::Resources::root();
    std::filesystem::create_directories(folder / "resources" / "Levels");
    std::ofstream(folder / "resources" / "Levels" / "Beginner_1_2") << content;
    Engine::Resources::setRoot(folder / "resources");
    playStage(StageMode::Beginner, 1, 2);
    // Put back before the wait, so that the level select opened during it loads from the usual
    // folder.
    Engine::Resources::setRoot(previousRoot);
    EXPECT_TRUE(find("StageError"));
    wait(2.5f);
    EXPECT_EQ(sceneName(), "LevelSelect");
    EXPECT_FALSE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, UnloadableStageTest, ::testing::Values("broken", "huge"));

// Gives the shop a list of its own, with the hidden item between two visible ones, so that
// skipping it shows in the positions of the others.
class ShopTest : public ScreensTest {
protected:
    void SetUp() override {
        // The base goes first because it provides the folder used below.
        ScreensTest::SetUp();
        _previousRoot = Engine::Resources::root();
        std::filesystem::create_directories(folder / "resources" / "Data");
        std::ofstream(folder / "resources" / "Data" / "ShopItems.json") << R"({"list": [
            {"name": "Free Hints", "background_color": "#F29E38", "type": 0, "image_path": "UI/hint_icon", "visible": true},
            {"name": "Hidden", "background_color": "#2080F0", "type": 0, "image_path": "UI/hint_icon", "visible": false},
            {"name": "More Hints", "background_color": "#20A060", "type": 0, "image_path": "UI/hint_icon", "visible": true}]})";
        Engine::Resources::setRoot(folder / "resources");
    }
    void TearDown() override {
        // Done before the base's TearDown, so that no later case looks for its resources in this
        // one's folder.
        Engine::Resources::setRoot(_previousRoot);
        ScreensTest::TearDown();
    }

private:
    std::filesystem::path _previousRoot;
};

TEST_F(ShopTest, ListsOnlyVisibleItemsAndAWatchedVideoGivesHints) {
    startUp();
    tap("ShopBt");
    wait(0.6f);
    auto* shop = topDialog<Screens::Shop>();
    ASSERT_NE(shop, nullptr);
    // Three items are in the file and two are listed. Positions count the listed ones, so "More
    // Hints" is at 1, not 2.
    ASSERT_EQ(shop->ShopItemList->Count(), 2);
    EXPECT_EQ(shop->ShopItemList->GetItem(0)->ItemData().Name, "Free Hints");
    EXPECT_EQ(shop->ShopItemList->GetItem(1)->ItemData().Name, "More Hints");
    EXPECT_EQ(textOf("HintText"), "10");

    tap("ShopItem");
    EXPECT_EQ(ads().rewardedLoads, 1) << "no video ready: only a load";
    EXPECT_EQ(ads().rewardedShown, 0);

    ads().rewardedLoaded = true;
    tap("ShopItem");
    ASSERT_EQ(ads().rewardedShown, 1);
    FakeAds::raise(ads().reward);
    FakeAds::raise(ads().rewardedClose);
    wait(0.7f);
    // The stock starts at 10, and a video adds between 1 and 3.
    const int earned = PreferenceHelper::HintCount() - 10;
    EXPECT_GE(earned, 1);
    EXPECT_LE(earned, 3);
    EXPECT_EQ(textOf("HintText"), std::to_string(10 + earned));
    EXPECT_EQ(textOf("MessageText"), "You earned\n" + std::to_string(earned) + " hints");
}

} // namespace

// A window made taller or wider while a stage is shown: the grid is fitted again, inside the
// window and clear of the HUD.
TEST_F(ScreensTest, AResizedWindowFitsTheGridAgain) {
    playStage(StageMode::Beginner, 4, 58); // six columns, seven rows
    // First a tall, narrow window, then a wider and lower one, so the grid is limited by a
    // different side each time. The second size follows on the first, so a fit that works only
    // once would fail.
    for (const Engine::Vec2 size : {Engine::Vec2{540, 1200}, Engine::Vec2{700, 960}}) {
        SCOPED_TRACE(::testing::Message() << size.x << " x " << size.y);
        backend.setScreenSize(size);
        // The grid is fitted again as frames run, not inside setScreenSize.
        wait(0.1f);
        const Engine::Camera* camera = Engine::Camera::main();
        // A cell is one world unit wide, so half of pixelsPerUnit reaches from its centre to its
        // edge on screen.
        const float half = camera->pixelsPerUnit() / 2;
        for (Engine::Node* node : app.findWithTag(Core::PanelTemplate::Tag)) {
            const Engine::Vec3 at = camera->worldToScreenPoint(node->position());
            const Engine::Rect cell{at.x - half, at.y - half, 2 * half, 2 * half};
            EXPECT_TRUE(cell.x >= 0 && cell.x + cell.w <= size.x && cell.y >= 0 && cell.y + cell.h <= size.y)
                << "a cell outside the window";
            for (const char* name : {"HintBt", "FreehintBt", "PauseBt", "LevelName", "StageModeName"}) {
                const Engine::Rect hud = find(name)->getComponent<Engine::Ui::RectTransform>()->screenRect();
                // Two rectangles overlap only if they do so both across and up. The comparisons
                // are strict, so touching is allowed: a cell ending at x = 90 does not overlap a
                // button that begins at 90.
                EXPECT_FALSE(cell.x < hud.x + hud.w && hud.x < cell.x + cell.w && cell.y < hud.y + hud.h &&
                             hud.y < cell.y + cell.h)
                    << name << " over a cell";
            }
        }
    }
}
