#include "ScreensFixture.h"

#include "screens/BackButton.h"
#include "screens/home/Home.h"
#include "sdk/overlay/Overlay.h"
#include "services/GoogleLeaderboardService.h"

TEST_F(ScreensTest, HomeOpensAfterStartUpAndPlayStartsTheStoredStage) {
    startUp();
    EXPECT_EQ(sceneName(), "Home");
    ASSERT_NE(dynamic_cast<Screens::Home*>(screen()), nullptr);
    tap("PlayBt");
    wait(2);
    EXPECT_EQ(sceneName(), "Game");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The level complete dialog moves the stored stage on to the next mode after the last stage of
// a level 5, and that mode may still be locked: play then shows the level select on its page
// instead of starting a stage the player could not pick.
TEST_F(ScreensTest, PlayAfterTheLastStageOfAModeOpensTheLockedNextModesPage) {
    playStage(Progress::StageMode::Beginner, 5, 100);
    solveStage();
    wait(3);
    ASSERT_EQ(Progress::PreferenceHelper::LastPlayMode(), Progress::StageMode::Expert);
    ASSERT_FALSE(Progress::PreferenceHelper::ReleasedExpert());
    tap("HomeBt");
    wait(2);
    ASSERT_EQ(sceneName(), "Home");
    tap("PlayBt");
    wait(2);
    EXPECT_EQ(sceneName(), "LevelSelect");
    EXPECT_EQ(textOf("ModeName"), "Expert");
    EXPECT_TRUE(find("Locker")) << "its page shows the lock";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScreensTest, TheTrophyOpensTheLeaderboardAndBackClosesIt) {
    Services::G::Factories factories;
    factories.AdsService = [] { return std::make_unique<FakeAds>(); };
    factories.LeaderboardService = [] { return std::make_unique<Services::GoogleLeaderboardService>(); };
    Services::G::SetFactories(factories);
    startUp();
    tap("LeaderboardBt");
    wait(0.1f);
    EXPECT_TRUE(Sdk::Overlay::IsCovering());
    ASSERT_NE(find("LeaderboardCloseBt"), nullptr);

    Screens::BackButton::Press();
    wait(0.1f);
    EXPECT_FALSE(Sdk::Overlay::IsCovering());
    EXPECT_EQ(sceneName(), "Home") << "back went to the panel, not the screen under it";
    EXPECT_TRUE(errors.empty()) << errors.front();
}
