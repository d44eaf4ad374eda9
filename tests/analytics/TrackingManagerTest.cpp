/*
 * Checks the analytics from its pure helpers up to the two places an event can be written: the
 * console log and a file of JSON lines. A typical test calls Init with a set of switches, calls
 * some Track operations, then reads back the console lines, the errors or the parsed cloud events.
 * The tracker is reached through static members that remember the last ad network and the
 * interstitial action, so the order of calls inside a test decides what later calls report.
 * Tracking before Init throws, while tracking after Init with the main switch off does nothing.
 */
#include "TrackingTestSupport.h"

#include "framework/Settings.h"

#include <functional>
#include <iterator>
#include <sys/stat.h>

using Analytics::ThirdPartyConfig;
using Analytics::TrackingManager;

namespace {
// The switches stand in the order analytics as a whole, console, cloud. The first has to be true
// here, since without it the other two have no effect.
const ThirdPartyConfig consoleOnly{true, true, false};
const ThirdPartyConfig cloudOnly{true, false, true};
} // namespace

TEST(TrackingRanges, MinuteRangeSplitsEachMinuteAfterItsThirtiethSecond) {
    // The result is the whole minutes plus 0.5 when up to 30 seconds are left over, and plus 1
    // when more are. So 90 is 1 minute and 30 seconds and gives 1.5, 91 gives 2.0, and an exact 60
    // already belongs to the next band, 1.5.
    const std::pair<int, float> cases[] = {{0, 0.5f},  {30, 0.5f}, {31, 1.0f},  {59, 1.0f},  {60, 1.5f},
                                           {90, 1.5f}, {91, 2.0f}, {119, 2.0f}, {120, 2.5f}, {125, 2.5f}};
    // Comparing floats for equality is sound here because multiples of one half have an exact
    // binary form.
    for (auto [seconds, range] : cases)
        EXPECT_EQ(TrackingManager::getMinuteRange(seconds), range) << seconds;
}

TEST(TrackingRanges, ScoreRangeIsBandsOfTen) {
    // The band is the score divided by ten with the rest dropped: 19 gives 1 and 123 gives 12, so
    // the bands do not stop at 10.
    const std::pair<int, int> cases[] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {123, 12}};
    for (auto [score, range] : cases)
        EXPECT_EQ(TrackingManager::getScoreRange(score), range) << score;
}

TEST(TrackingRanges, StandardStringReplacesEverySpace) {
    // Nothing is trimmed or merged: the spaces at both ends become underscores, and the two
    // between b and c become two.
    EXPECT_EQ(TrackingManager::makeStandardString(" a b  c "), "_a_b__c_");
}

TEST_F(TrackingTest, AdNetworkNamesTranslateAdaptersAndRememberTheLastOne) {
    // Each step: the name passed in and the name expected back.
    const std::pair<const char*, const char*> steps[] = {
        {"", "Unknown"},
        {"GADMAdapterFacebook", "Facebook"},
        {"", "Facebook"},
        {"GADMAdapterGoogleAdMobAds", "Google"},
        {"GADMAdapterVungleInterstitial", "Vungle"},
        {"GADMAdapterApplovin", "Applovin"},
        {"GADMAdapterUnity", "UnityAds"},
        {"GADMAdapterChartboost", "Chartboost"},
        {"gadmadapterfacebook", "gadmadapterfacebook"},
        {"", "gadmadapterfacebook"},
        {"SomeNewAdapter", "SomeNewAdapter"},
    };
    // The steps build on each other and must keep their order. An empty name returns whatever the
    // step before left behind, and "Unknown" when nothing has been remembered yet. A name without
    // a translation passes through unchanged and is remembered too; the match is case sensitive,
    // as the lower-case Facebook adapter shows.
    for (auto [in, out] : steps) {
        EXPECT_EQ(TrackingManager::getAdNetworkName(in), out) << in;
        // What is remembered is the translated name, so a later empty name gives "Facebook" and
        // not the adapter's name.
        EXPECT_EQ(TrackingManager::CurrentAdNetwork, out);
    }
}

TEST_F(TrackingTest, ConsoleWritesTheInitLineThenEventsAndTheirParametersUnderTheTrackingTag) {
    TrackingManager::Init(consoleOnly);
    TrackingManager::TrackEarnHint(2, "shop_reward_ads");
    TrackingManager::TrackLoadBannerFailed("no fill");
    // 95 seconds are 1 minute and 35, hence range 2.0, which the console prints as 2; score 57
    // falls in band 5, and the flag is written as 1.
    TrackingManager::TrackGameOverDetail(57, 95, 3, true);

    // The whole list is compared, so an extra line or a changed order fails as well. An event
    // without parameters gets its name alone, without the "with params" ending.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Tracking: <color=yellow>ConsoleLogAnalytic has init</color>",
                         "Tracking: <color=green>EARN_HINT with params: </color>",
                         "Tracking: AMOUNT : 2",
                         "Tracking: TRIGGER_SOURCE : shop_reward_ads",
                         "Tracking: <color=green>LoadBannerFailed</color>",
                         "Tracking: <color=green>GAMEOVER_DETAIL with params: </color>",
                         "Tracking: SCORE : 57",
                         "Tracking: DURATION : 95",
                         "Tracking: COINS : 3",
                         "Tracking: NEW_BESTSCORE_TRIGGER : 1",
                         "Tracking: DURATION_RANGE_MINUTES : 2",
                         "Tracking: SCORE_RANGE : 5",
                     }));
    // With the cloud switch off the file is not even created.
    EXPECT_FALSE(std::filesystem::exists(_folder / "analytics.jsonl"));
}

TEST_F(TrackingTest, EveryOperationSendsItsEventWithTypedParametersToTheCloud) {
    using P = Engine::Json::Value;
    struct Case {
        // The call is stored and made later, so that building the table sends nothing and the
        // calls run in the order of the rows.
        std::function<void()> call;
        const char* event;
        P parameters; // [name, type, value] triples
    };
    TrackingManager::Init(cloudOnly);
    // The interstitial show, close and click events report this shared value as their action_name.
    // No row sets an action for rewarded videos, which is why those expect an empty one.
    TrackingManager::InterstitialAction = TrackingManager::AdsAction::Interstitial::HomeLevelCompleted;
    // Rows that pass an empty network expect the one named by an earlier row:
    // LoadInterstitialSuccess reports UnityAds because LoadBannerSuccess set it two rows above.
    // The failure events between them carry no network and leave the remembered one alone, so
    // moving a row can break the ones below it.
    const Case cases[] = {
        {[] { TrackingManager::TrackStartLevel("Expert_2_15"); }, "START_LEVEL",
         P{{"LEVEL", "string", "Expert_2_15"}}},
        {[] { TrackingManager::TrackCompleteLevel("Master_5_100"); }, "COMPLETE_LEVEL",
         P{{"LEVEL", "string", "Master_5_100"}}},
        {[] { TrackingManager::TrackTapButton(TrackingManager::ButtonName::Home::BtPlay); }, "BUTTON_TAP",
         P{{"BUTTON_ID", "string", "btn_home_play"}}},
        {[] { TrackingManager::TrackOpenScreen("Home"); }, "SCREEN_VIEW", P{{"SCREEN_ID", "string", "Home"}}},
        {[] { TrackingManager::TrackGameOverDetail(123, 31, 0, false); }, "GAMEOVER_DETAIL",
         P{{"SCORE", "int64", 123},
           {"DURATION", "int64", 31},
           {"COINS", "int64", 0},
           {"NEW_BESTSCORE_TRIGGER", "int64", 0},
           {"DURATION_RANGE_MINUTES", "double", 1.0},
           {"SCORE_RANGE", "int64", 12}}},
        {[] { TrackingManager::TrackEarnHint(3, "game_reward_ads"); }, "EARN_HINT",
         P{{"AMOUNT", "int64", 3}, {"TRIGGER_SOURCE", "string", "game_reward_ads"}}},
        {[] { TrackingManager::TrackSpendHint(1, "Gameplay"); }, "SPEND_HINT",
         P{{"AMOUNT", "int64", 1}, {"TRIGGER_SOURCE", "string", "Gameplay"}}},
        {[] { TrackingManager::TrackLoadBannerSuccess("GADMAdapterUnity"); }, "LoadBannerSuccess",
         P{{"ad_network", "string", "UnityAds"}}},
        {[] { TrackingManager::TrackLoadBannerFailed("timeout"); }, "LoadBannerFailed", P::array()},
        {[] { TrackingManager::TrackLoadInterstitialSuccess(""); }, "LoadInterstitialSuccess",
         P{{"ad_network", "string", "UnityAds"}}},
        {[] { TrackingManager::TrackLoadInterstitialFailed("timeout"); }, "LoadInterstitialFailed",
         P::array()},
        {[] { TrackingManager::TrackShowInterstitial("GADMAdapterGoogleAdMobAds"); }, "ShowInterstitial",
         P{{"ad_network", "string", "Google"}, {"action_name", "string", "tap_home_level_complete"}}},
        {[] { TrackingManager::TrackCloseInterstitial(""); }, "CloseInterstitial",
         P{{"ad_network", "string", "Google"}, {"action_name", "string", "tap_home_level_complete"}}},
        {[] { TrackingManager::TrackClickInterstitialAd("GADMAdapterApplovin"); }, "ClickInterstitialAd",
         P{{"ad_network", "string", "Applovin"}, {"action_name", "string", "tap_home_level_complete"}}},
        {[] { TrackingManager::TrackLoadRewardedAdSuccess("GADMAdapterVungleInterstitial"); },
         "LoadRewardedAdSuccess", P{{"ad_network", "string", "Vungle"}}},
        {[] { TrackingManager::TrackLoadRewardedAdFailed("no fill"); }, "LoadRewardedAdFailed", P::array()},
        {[] { TrackingManager::TrackShowRewardedAd(""); }, "ShowRewardedAd",
         P{{"ad_network", "string", "Vungle"}, {"action_name", "string", ""}}},
        {[] { TrackingManager::TrackCloseRewardedAd("GADMAdapterFacebook"); }, "CloseRewardedAd",
         P{{"ad_network", "string", "Facebook"}, {"action_name", "string", ""}}},
        {[] { TrackingManager::TrackCompleteRewardedAd(""); }, "CompleteRewardedAd",
         P{{"ad_network", "string", "Facebook"}, {"action_name", "string", ""}}},
        {[] { TrackingManager::TrackClickBannerAd("GADMAdapterChartboost"); }, "ClickBannerAd",
         P{{"ad_network", "string", "Chartboost"}}},
    };
    for (const auto& c : cases)
        c.call();

    const auto events = cloudEvents();
    // This must stop the test on a mismatch, because the loop below uses the index of an event to
    // find its row in the table.
    ASSERT_EQ(events.size(), std::size(cases));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(cases[i].event);
        EXPECT_EQ(events[i]["name"], cases[i].event);
        P sent = P::array();
        // Each sent parameter is folded into the triple form of the table, so that one comparison
        // covers names, types, values, their number and their order.
        for (const auto& p : events[i]["parameters"])
            sent.push_back({p["name"], p["type"], p["value"]});
        EXPECT_EQ(sent, cases[i].parameters);
        // Only the kind of the time is checked, as its value depends on the clock.
        EXPECT_TRUE(events[i]["time"].is_string());
    }
    // Typed values stay typed in the file: an integer is not written as a fraction and back.
    EXPECT_TRUE(events[4]["parameters"][0]["value"].is_number_integer());
    // Event 4 is the game over row, and its parameter 4 is the duration range: 31 seconds give
    // 1.0, a value that could easily end up in the file as a plain 1.
    EXPECT_TRUE(events[4]["parameters"][4]["value"].is_number_float());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TrackingTest, EventsAreAppendedAfterWhatTheFileAlreadyHolds) {
    {
        // The stream is a temporary, so it is closed at the end of this statement and the line is
        // on disk before the tracker starts. The closing newline keeps the first appended event
        // off this line.
        std::ofstream(_folder / "analytics.jsonl")
            << R"({"name":"EARLIER","parameters":[],"time":"t"})" << '\n';
    }
    TrackingManager::Init(cloudOnly);
    TrackingManager::TrackStartLevel("Beginner_1_1");
    TrackingManager::TrackStartLevel("Beginner_1_2");
    const auto events = cloudEvents();
    // One line from before and two appended; the last index below also proves that the two kept
    // their order.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "EARLIER");
    EXPECT_EQ(events[2]["parameters"][0]["value"], "Beginner_1_2");
}

TEST_F(TrackingTest, AnUnwritableCloudFileIsLoggedAndTheGameGoesOn) {
    const auto log = _folder / "analytics.jsonl";
    const auto victim = _folder / "victim";
    const std::function<void()> plants[] = {
        [&] { std::filesystem::create_directories(log); }, // a folder where the file should be
        [&] {
            std::ofstream(victim) << "mine\n";
            std::filesystem::create_symlink(victim, log); // a link planted to be written through
        },
        [&] { ::mkfifo(log.c_str(), 0600); }, // a pipe no one reads
    };
    // The tracker is set up before anything is planted, so the obstacle is met when an event is
    // written and not during Init.
    TrackingManager::Init(cloudOnly);
    // The pipe is the harshest case: a plain blocking open for writing waits until someone reads,
    // so a writer that did this would hang the test instead of failing it.
    for (const auto& plant : plants) {
        // Clears the obstacle of the round before. Applied to the link this removes the link
        // itself and not its target, so the victim file survives for the check at the end.
        std::filesystem::remove_all(log);
        // Emptied for each round, so that the count below means one error for one refused event.
        errors.clear();
        plant();
        EXPECT_NO_THROW(TrackingManager::TrackStartLevel("Beginner_1_1"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("analytics.jsonl"), std::string::npos);
    }
    // The old text, unchanged, shows that the event was not written through the link.
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine\n");
}

TEST_F(TrackingTest, WithAnalyticsSwitchedOffEveryCallDoesNothing) {
    // The first switch overrules the other two, which are on. Having called Init still matters:
    // without it these calls would throw.
    TrackingManager::Init({false, true, true});
    EXPECT_NO_THROW({
        TrackingManager::TrackStartLevel("Beginner_1_1");
        TrackingManager::TrackLoadBannerFailed("x");
        TrackingManager::TrackShowRewardedAd("GADMAdapterUnity");
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(std::filesystem::exists(_folder / "analytics.jsonl"));
}

TEST_F(TrackingTest, EventsBeforeInitAreRefused) {
    // This test makes no call to Init itself, so it depends on the fixture handing it a tracker
    // that is not set up.
    EXPECT_THROW(TrackingManager::TrackStartLevel("Beginner_1_1"), std::logic_error);
}

TEST_F(TrackingTest, SwitchesComeFromTheSettingsAndAMalformedOneStaysOn) {
    Framework::Settings::Set("IsEnableAnalytic", true);
    // Off differs from the shipped value, so it proves that the switch is really read from the
    // settings.
    Framework::Settings::Set("IsEnableConsoleLog", false);
    // A string where a boolean belongs: the switch falls back to on, and the one error logged
    // names the key.
    Framework::Settings::Set("IsEnableCloudAnalytic", "yes");
    const auto config = ThirdPartyConfig::FromSettings();
    // The settings are shared by the whole process, so they are restored before the first check;
    // config already holds the values it read.
    Framework::Settings::Load(); // back to the shipped values

    EXPECT_TRUE(config.IsEnableAnalytic);
    EXPECT_FALSE(config.IsEnableConsoleLog);
    EXPECT_TRUE(config.IsEnableCloudAnalytic);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("IsEnableCloudAnalytic"), std::string::npos);
}

TEST_F(TrackingTest, ShippedSettingsSwitchEverythingOn) {
    const auto config = ThirdPartyConfig::FromSettings();
    EXPECT_TRUE(config.IsEnableAnalytic && config.IsEnableConsoleLog && config.IsEnableCloudAnalytic);
    EXPECT_TRUE(errors.empty());
}
