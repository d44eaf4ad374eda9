/*
 * Plays the ways in and out of a game that pass an advert, by tapping buttons by name and letting
 * time run. The ads are fakes: a test decides whether one is loaded and raises its close or reward
 * report itself. The usual path is a tap, a loading veil while the ad is waited for, the ad, its
 * close report, and one frame later the move to the next scene. The later cases break that path
 * with ads that expire, never report closing, or stay on screen for long, and with a back press at
 * an awkward moment.
 */
#include "ScreensFixture.h"

#include "core/GameController.h"
#include "framework/Dialogs.h"
#include "screens/BackButton.h"
#include "screens/DefaultConfig.h"
#include "screens/ads/InterstitialWait.h"
#include "screens/info/Info.h"
#include "screens/levelcomplete/LevelComplete.h"
#include "screens/pause/Pause.h"
#include "sdk/overlay/Overlay.h"
#include "sdk/testads/TestAdScreens.h"

using Progress::PreferenceHelper;
using Progress::StageMode;
using Services::G;

namespace {

class AdvertFlowTest : public ScreensTest {
protected:
    // There are two veils, both nodes named "Loading". This one belongs to the scene manager and
    // covers the entry into a game; the one below belongs to the dialog manager and covers the way
    // home from a dialog.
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
    // The veil has to be up 1.2 s after the tap and gone by 3.7 s. No interstitial is ever marked
    // as loaded, so only the time limit can end the wait.
    wait(1.2f);
    EXPECT_TRUE(sceneLoadingShown());
    wait(2.5f);
    EXPECT_FALSE(sceneLoadingShown());
    EXPECT_EQ(ads().interstitialsShown, 0);
    EXPECT_FALSE(G::NeedShowAdsStart);
}

TEST_F(AdvertFlowTest, BackUnderTheEnteringInterstitialsVeilIsIgnored) {
    startUp();
    G::NeedShowAdsStart = true;
    ads().interstitialLoaded = true;
    tap("PlayBt");
    // The waits add up: the presses come 1.5 s and 4.5 s after the tap.
    for (const float seconds : {1.5f, 3.f}) { // before the ad, and while it shows
        wait(seconds);
        ASSERT_TRUE(sceneLoadingShown());
        Screens::BackButton::Press();
        // The press is given a frame to take effect before the dialogs are checked.
        app.frame(frameTime);
        EXPECT_TRUE(dialogs().empty()) << "a pause dialog under the veil";
    }
    ASSERT_EQ(ads().interstitialsShown, 1);
    FakeAds::raise(ads().interstitialClose);
    wait(0.5f);
    EXPECT_FALSE(sceneLoadingShown());
    Screens::BackButton::Press();
    app.frame(frameTime);
    EXPECT_NE(topDialog<Screens::Pause>(), nullptr) << "back pauses once the veil is down";
}

TEST_F(AdvertFlowTest, AGameEnteredWithNeitherFlagShowsNoIndicator) {
    startUp();
    // An ad is ready, so only the unset flags can keep it from showing.
    ads().interstitialLoaded = true;
    tap("PlayBt");
    // Checked on each frame, because a veil that flashed up briefly would be missed by one look at
    // the end.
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
    // The flag outlives the trip home. It makes the next game wait for an interstitial, and it is
    // cleared when that wait is over, as the last check shows.
    EXPECT_TRUE(G::IsGoHome);
    EXPECT_TRUE(dialogLoadingShown());
    // Looks 0.2 s before the wait ends and again 0.1 s after, so an ad that came too early or too
    // late would fail.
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
    // The reward is reported before the close, and only the reward earns hints. The close alone
    // still leads to loading the next video.
    if (c.rewarded) FakeAds::raise(ads().reward);
    FakeAds::raise(ads().rewardedClose);
    EXPECT_EQ(ads().rewardedLoads, 1) << "a report only sets a flag; the next frame acts on it";
    app.frame(frameTime);
    EXPECT_EQ(ads().rewardedLoads, 2) << "the next video is loaded either way";
    wait(0.7f);
    // A new player starts with 10 hints, so the surplus is what the video gave: between 1 and 3.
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
    // With 2 hints earned, for example, the counter on the game screen goes from "10" to "12".
    EXPECT_EQ(textOf("HintCount"), std::to_string(10 + earned)) << "refreshed when the dialog has closed";
}

// The case name becomes part of the test's name, where only letters, digits and underscores are
// allowed.
INSTANTIATE_TEST_SUITE_P(Videos, FreeHintTest,
                         ::testing::Values(RewardCase{"Watched", true}, RewardCase{"ClosedEarly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

struct LostAd {
    const char* name;
    bool fromLevelComplete; // else from the pause dialog
    bool expiresDuringWait; // else it shows but never reports closing
};

class LostAdTest : public AdvertFlowTest, public ::testing::WithParamInterface<LostAd> {};

// An interstitial that is gone when the wait ends, or never says it closed, still lets the
// dialog take the player home: the veil never stays up for good.
TEST_P(LostAdTest, HomeStillOpensAfterABoundedWait) {
    const LostAd c = GetParam();
    playStage(StageMode::Beginner, 1, 2);
    ads().interstitialLoaded = true;
    if (c.fromLevelComplete) {
        solveStage();
        wait(2.5f);
        ASSERT_NE(topDialog<Screens::LevelComplete>(), nullptr);
    } else {
        tap("PauseBt");
        wait(0.6f);
    }
    tap("HomeBt");
    ASSERT_TRUE(dialogLoadingShown());
    // The ad was ready at the tap, which is why the veil went up, but it is gone when the wait
    // ends and there is nothing to show.
    if (c.expiresDuringWait) ads().interstitialLoaded = false;
    // An expired ad adds no further wait. One that was shown but never reports closing is given
    // GiveUpSeconds more.
    const float giveUp = c.expiresDuringWait ? 0 : Screens::InterstitialWait::GiveUpSeconds;
    // Looks 0.3 s before the expected end, and the wait below ends 0.2 s after it, so both giving
    // up early and hanging on are caught.
    wait(C::DefaultConfig::LoadingTimeInSeconds + giveUp - 0.3f);
    EXPECT_TRUE(dialogLoadingShown()) << "gave up too early";
    EXPECT_EQ(ads().interstitialsShown, c.expiresDuringWait ? 0 : 1);
    wait(0.5f);
    EXPECT_FALSE(dialogLoadingShown());
    wait(2);
    EXPECT_EQ(sceneName(), "Home");
}

INSTANTIATE_TEST_SUITE_P(Ads, LostAdTest,
                         ::testing::Values(LostAd{"PauseExpired", false, true},
                                           LostAd{"PauseNeverCloses", false, false},
                                           LostAd{"LevelCompleteExpired", true, true},
                                           LostAd{"LevelCompleteNeverCloses", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class AdOnScreenTest : public AdvertFlowTest, public ::testing::WithParamInterface<bool> {};

// The give-up counts from when the ad can no longer report closing: an ad watched for longer, or
// left for the advertiser and the background, still holds the veil until it closes.
TEST_P(AdOnScreenTest, IsWaitedForHoweverLong) {
    const bool background = GetParam();
    playStage(StageMode::Beginner, 1, 2);
    ads().interstitialLoaded = true;
    tap("PauseBt");
    wait(0.6f);
    tap("HomeBt");
    wait(C::DefaultConfig::LoadingTimeInSeconds);
    ASSERT_EQ(ads().interstitialsShown, 1);
    // The fake only counts the ad as shown, so a test ad is put on screen here, and closing it
    // raises the fake's close report.
    Sdk::TestAdScreens::ShowInterstitial(
        "AdMob", [] {}, [this] { FakeAds::raise(ads().interstitialClose); });
    if (background) app.pause(true);
    // Five seconds beyond the give-up time. The veil has to hold all the same, whether the app is
    // running or in the background.
    wait(Screens::InterstitialWait::GiveUpSeconds + 5);
    if (background) app.pause(false);
    wait(1);
    EXPECT_TRUE(dialogLoadingShown()) << "went on under the ad";
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // True means the overlay took the press, so the ad was still open.
    EXPECT_TRUE(Sdk::Overlay::Back()); // the ad's close
    wait(2);
    EXPECT_EQ(sceneName(), "Home");
}

INSTANTIATE_TEST_SUITE_P(Ads, AdOnScreenTest, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "LeftForTheAdvertiser" : "Watched");
});

TEST_F(AdvertFlowTest, BackWhileThePauseDialogWaitsForItsInterstitialIsIgnored) {
    playStage(StageMode::Beginner, 1, 2);
    ads().interstitialLoaded = true;
    tap("PauseBt");
    wait(0.6f);
    tap("HomeBt");
    // Pressed straight after the tap, while the dialog is still open and waiting. It must neither
    // close the dialog nor cancel the way home, which the rest of the case follows to its end.
    Screens::BackButton::Press();
    app.frame(frameTime);
    EXPECT_NE(topDialog<Screens::Pause>(), nullptr) << "back closed the dialog under its veil";
    EXPECT_TRUE(dialogLoadingShown());
    wait(C::DefaultConfig::LoadingTimeInSeconds);
    ASSERT_EQ(ads().interstitialsShown, 1);
    FakeAds::raise(ads().interstitialClose);
    wait(2);
    EXPECT_EQ(sceneName(), "Home");
}

} // namespace

namespace {

TEST_F(AdvertFlowTest, AnAdOverTheGameTakesItsTouchesAndHearsBackFirst) {
    playStage(StageMode::Beginner, 1, 2);
    // Taken before the ad covers the button, then tapped as a bare point, so the tap goes to
    // whatever lies on top there.
    const Engine::Vec2 pauseButton = centre(*find("PauseBt"));
    int closed = 0;
    Sdk::TestAdScreens::ShowInterstitial(
        "AdMob", [] {}, [&closed] { ++closed; });
    app.frame(frameTime);
    tapAt(pauseButton);
    EXPECT_TRUE(dialogs().empty()) << "a tap went through the ad to the game";

    // The first press closes the ad and is used up by that; only the second one reaches the game
    // and pauses it.
    Screens::BackButton::Press();
    app.frame(frameTime);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(dialogs().empty()) << "back reached the game under the ad";
    Screens::BackButton::Press();
    wait(0.6f);
    EXPECT_NE(topDialog<Screens::Pause>(), nullptr) << "with the ad gone, back pauses";
}

} // namespace
