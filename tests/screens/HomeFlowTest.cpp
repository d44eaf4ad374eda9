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
