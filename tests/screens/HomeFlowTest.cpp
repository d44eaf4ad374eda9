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
