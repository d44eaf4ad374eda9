#include "ScreensFixture.h"

#include "screens/home/Home.h"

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
