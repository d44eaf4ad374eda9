#include "ScreensFixture.h"

#include "core/GameController.h"
#include "framework/Dialogs.h"
#include "screens/DefaultConfig.h"
#include "screens/info/Info.h"

using Progress::PreferenceHelper;
using Progress::StageMode;
using Services::G;

namespace {

class AdvertFlowTest : public ScreensTest {
protected:
    static bool sceneLoadingShown() {
        return Framework::SceneManager::GetInstance()->node().find("Loading")->activeSelf();
    }
    static bool dialogLoadingShown() {
        return Framework::DialogManager::GetInstance()->node().find("Loading")->activeSelf();
    }
};

TEST_F(AdvertFlowTest, TheFirstGameAfterStartWaitsThreeSecondsForAnAdvertThatNeverLoads) {
    startUp();
    G::NeedShowAdsStart = true;
    tap("PlayBt");
    wait(1.2f);
    EXPECT_TRUE(sceneLoadingShown());
    wait(2.5f);
    EXPECT_FALSE(sceneLoadingShown());
    EXPECT_EQ(ads().interstitialsShown, 0);
    EXPECT_FALSE(G::NeedShowAdsStart);
}

TEST_F(AdvertFlowTest, AGameEnteredWithNeitherFlagShowsNoIndicator) {
    startUp();
    ads().interstitialLoaded = true;
    tap("PlayBt");
    for (int i = 0; i < 120; ++i) {
        app.frame(frameTime);
        ASSERT_FALSE(sceneLoadingShown()) << "frame " << i;
    }
    EXPECT_EQ(ads().interstitialsShown, 0);
}

TEST_F(AdvertFlowTest, HomeFromPauseBehindAnInterstitialOpensHomeTheFrameAfterItCloses) {
    playStage(StageMode::Beginner, 1, 2);
    ads().interstitialLoaded = true;
    tap("PauseBt");
    wait(0.6f);
    tap("HomeBt");
    EXPECT_TRUE(G::IsGoHome);
    EXPECT_TRUE(dialogLoadingShown());
    wait(C::DefaultConfig::LoadingTimeInSeconds - 0.2f);
    EXPECT_EQ(ads().interstitialsShown, 0);
    wait(0.3f);
    ASSERT_EQ(ads().interstitialsShown, 1);
    FakeAds::raise(ads().interstitialClose);
    app.frame(frameTime);
    EXPECT_FALSE(dialogLoadingShown());
    wait(2);
    EXPECT_EQ(sceneName(), "Home");

    // The next game after going home this way waits for its interstitial only 1.5 s.
    tap("PlayBt");
    wait(1 + C::DefaultConfig::LoadingTimeInSeconds + 0.1f);
    EXPECT_EQ(ads().interstitialsShown, 2);
    EXPECT_TRUE(sceneLoadingShown());
    FakeAds::raise(ads().interstitialClose);
    app.frame(frameTime);
    EXPECT_FALSE(sceneLoadingShown());
    EXPECT_FALSE(G::IsGoHome);
}

struct RewardCase {
    const char* name;
    bool rewarded;
};

class FreeHintTest : public AdvertFlowTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(FreeHintTest, HintsComeOnlyFromAVideoWatchedToItsReward) {
    const RewardCase c = GetParam();
    playStage(StageMode::Beginner, 1, 2);
    tap("FreehintBt");
    EXPECT_EQ(ads().rewardedLoads, 1) << "no video ready: only a load";
    EXPECT_EQ(ads().rewardedShown, 0);

    ads().rewardedLoaded = true;
    tap("FreehintBt");
    ASSERT_EQ(ads().rewardedShown, 1);
    if (c.rewarded) FakeAds::raise(ads().reward);
    FakeAds::raise(ads().rewardedClose);
    EXPECT_EQ(ads().rewardedLoads, 1) << "a report only sets a flag; the next frame acts on it";
    app.frame(frameTime);
    EXPECT_EQ(ads().rewardedLoads, 2) << "the next video is loaded either way";
    wait(0.7f);
    const int earned = PreferenceHelper::HintCount() - 10;
    if (!c.rewarded) {
        EXPECT_EQ(earned, 0);
        EXPECT_TRUE(dialogs().empty());
        return;
    }
    EXPECT_GE(earned, 1);
    EXPECT_LE(earned, 3);
    ASSERT_NE(topDialog<Screens::Info>(), nullptr);
    EXPECT_EQ(textOf("MessageText"), "You earned\n" + std::to_string(earned) + " hints");
    wait(0.6f);
    tap("OKButton");
    wait(0.7f);
    EXPECT_EQ(textOf("HintCount"), std::to_string(10 + earned)) << "refreshed when the dialog has closed";
}

INSTANTIATE_TEST_SUITE_P(Videos, FreeHintTest,
                         ::testing::Values(RewardCase{"Watched", true}, RewardCase{"ClosedEarly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
