// Ads on the real program: free hints from rewarded videos, the interstitial on the way home,
// an ad that never reports closing, and which network serves in each backfill mode.

#include "ScriptSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using json = Engine::Json::Value;

namespace {

// Returns the first match, or null when no item has the name. The pointer leads into the list, so
// the list must outlive it.
const json* named(const json& list, const std::string& name) {
    for (const auto& item : list)
        if (item["name"] == name) return &item;
    return nullptr;
}
bool shows(const json& state, const std::string& button) {
    return named(state["buttons"], button) != nullptr;
}
// A text that is absent and a text that is blank both give "", so a check for "" accepts either.
std::string textOf(const json& state, const std::string& name) {
    const json* text = named(state["texts"], name);
    return text ? (*text)["text"].get<std::string>() : "";
}
// How many events of that name the run's analytics file holds.
int events(const ProgramRun& run, const std::string& name) {
    // A file that does not exist gives no lines and so a count of 0. Each line is parsed as its
    // own JSON value.
    std::ifstream in(run.file("data") / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (Engine::Json::Parse(line)["name"] == name) ++count;
    return count;
}

// A session that has reached the game screen of the first stage.
struct InGame {
    // The states are kept because later taps look their buttons up in them, even after the program
    // has moved on to another screen.
    explicit InGame(ScriptSession& s) {
        home = s.then("frames 60");
        game = s.then(ScriptSession::tap(home, "PlayBt") + "\nwait 2");
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a wrong scene is reported
        // here and the test goes on.
        EXPECT_EQ(game["scene"], "Game");
    }
    json home, game;
};

TEST(AdsProgram, AVideoGivesHintsOnlyWhenWatchedToTheEnd) {
    ScriptSession s("ads-video");
    const InGame at(s);
    const json video = s.then(ScriptSession::tap(at.game, "FreehintBt") + "\nframes 5");
    ASSERT_TRUE(shows(video, "TestAdCloseBt")) << video["buttons"].dump();
    EXPECT_EQ(textOf(video, "TestAdTitle"), "Test video");

    // Closed early, then (the next video loaded) watched to the end and closed.
    const json end = s.then(ScriptSession::tap(video, "TestAdCloseBt") + "\nwait 1.5\nstate early.json\n" +
                            ScriptSession::tap(at.game, "FreehintBt") + "\nwait 5.5\n" +
                            ScriptSession::tap(video, "TestAdCloseBt") + "\nwait 1");
    const json early = s.last().state("early.json");
    EXPECT_EQ(early["hints"], 10) << "a video closed early gave hints";
    EXPECT_EQ(early["dialogs"], json::array());

    ASSERT_EQ(end["dialogs"], json::array({"Info"}));
    // The reward may be 1, 2 or 3, so it is worked out from the 10 hints at the start, and the
    // dialog must name the same number: 12 hints mean a message of 2.
    const int earned = end["hints"].get<int>() - 10;
    EXPECT_GE(earned, 1);
    EXPECT_LE(earned, 3);
    EXPECT_EQ(textOf(end, "MessageText"), "You earned\n" + std::to_string(earned) + " hints");
    // The counts cover the whole session: two videos shown and closed, but only the one watched to
    // the end completes and earns.
    EXPECT_EQ(events(s.last(), "ShowRewardedAd"), 2);
    EXPECT_EQ(events(s.last(), "CloseRewardedAd"), 2);
    EXPECT_EQ(events(s.last(), "CompleteRewardedAd"), 1);
    EXPECT_EQ(events(s.last(), "EARN_HINT"), 1);
}

TEST(AdsProgram, AFreeHintTappedWithNoVideoLoadedSaysSoForAMoment) {
    ScriptSession s("ads-no-video", "--settings ads.json", [](ProgramRun& run) {
        // The temporary stream closes at the end of the statement, so the settings are fully
        // written when the setup returns. Both networks are set to never fill, so neither can step
        // in for the other.
        std::ofstream(run.file("ads.json")) << R"({"AdmobFill": "never", "ApplovinFill": "never"})";
    });
    const InGame at(s);
    const json told = s.then(ScriptSession::tap(at.game, "FreehintBt") + "\nframes 3");
    EXPECT_EQ(textOf(told, "NoticeText"), "No video right now \u2014 try again soon");
    EXPECT_FALSE(shows(told, "TestAdCloseBt"));
    // The notice clears by itself, and the tap has neither given nor cost a hint.
    const json later = s.then("wait 2.5");
    EXPECT_EQ(textOf(later, "NoticeText"), "");
    EXPECT_EQ(later["hints"], 10);
}

TEST(AdsProgram, HomeFromThePauseDialogComesBehindTheInterstitial) {
    ScriptSession s("ads-home");
    const InGame at(s);
    // A tap on the banner on the way is a click on it.
    const json pause = s.then(ScriptSession::tap(at.game, "TestBannerBt") + "\n" +
                              ScriptSession::tap(at.game, "PauseBt") + "\nwait 1");
    // The two states stand 1.4 s and 1.6 s after the tap, on either side of the 1.5 s delay.
    const json ad = s.then(ScriptSession::tap(pause, "HomeBt") + "\nwait 1.4\nstate before.json\nwait 0.2");
    EXPECT_FALSE(shows(s.last().state("before.json"), "TestAdCloseBt")) << "shown before 1.5 s";
    ASSERT_TRUE(shows(ad, "TestAdCloseBt")) << "not shown 1.5 s after the tap";
    EXPECT_EQ(textOf(ad, "TestAdTitle"), "Test advertisement");
    // The pause dialog stays open under the ad, and only closing the ad lets the way home go on.
    EXPECT_EQ(ad["dialogs"], json::array({"Pause"}));

    const json closed =
        s.then(ScriptSession::tap(ad, "TestAdLinkBt") + "\n" + ScriptSession::tap(ad, "TestAdCloseBt") +
               "\nframes 1\nstate next.json\nwait 1");
    EXPECT_EQ(s.last().state("next.json")["dialogs"], json::array())
        << "home is not under way the frame after";
    EXPECT_EQ(closed["scene"], "Home");
    EXPECT_EQ(events(s.last(), "ClickBannerAd"), 1);
    EXPECT_EQ(events(s.last(), "ClickInterstitialAd"), 1);
}

TEST(AdsProgram, AnAdThatNeverReportsClosingLeavesTheGamePlayable) {
    ScriptSession s("ads-lost", "--settings lost.json", [](ProgramRun& run) {
        // The ad still appears and its close button still works, but the program is never told
        // that it closed.
        std::ofstream(run.file("lost.json")) << R"({"AdmobReportsClose": false})";
    });
    const InGame at(s);
    const json pause = s.then(ScriptSession::tap(at.game, "PauseBt") + "\nwait 1");
    const json ad = s.then(ScriptSession::tap(pause, "HomeBt") + "\nwait 1.7");
    ASSERT_TRUE(shows(ad, "TestAdCloseBt"));

    // Closed without a report: the pause dialog gives up waiting, goes home, and the next game
    // (whose entering interstitial is lost the same way) can still be played.
    const json played =
        s.then(ScriptSession::tap(ad, "TestAdCloseBt") + "\nwait 4\nstate waiting.json\nwait 8\n" +
               "state home.json\n" + ScriptSession::tap(at.home, "PlayBt") + "\nwait 5\n" +
               ScriptSession::tap(ad, "TestAdCloseBt") + "\nwait 12\n" +
               ScriptSession::tap(at.game, "HintBt") + "\nwait 1");
    EXPECT_EQ(s.last().state("waiting.json")["scene"], "Game") << "gave up too soon";
    EXPECT_EQ(s.last().state("home.json")["scene"], "Home");
    EXPECT_EQ(played["scene"], "Game");
    // One hint spent from the initial 10 proves that the tap reached the game and was not held
    // back by the lost ad.
    EXPECT_EQ(played["hints"], 9) << "the hint button did not take the tap";
    EXPECT_NE(s.last().errors().find("the interstitial never reported closing"), std::string::npos);
}

struct Backfill {
    const char* name;
    int mode; // the stored "ads_backfill_mode"
    // Written to the settings as a fill of "always" or "never".
    bool admobFills;
    const char* banner; // the network on the banner
    const char* video;  // the network of the video a free-hint tap shows, "" for none
};

class BackfillProgramTest : public ::testing::TestWithParam<Backfill> {};

TEST_P(BackfillProgramTest, ServesFromTheNetworkOfItsMode) {
    const Backfill c = GetParam();
    ScriptSession s(std::string("ads-mode-") + c.name, "--settings ads.json", [c](ProgramRun& run) {
        std::ofstream(run.file("ads.json"))
            << R"({"AdmobFill": ")" << (c.admobFills ? "always" : "never") << R"("})";
        // The mode is put into the stored preferences during setup, so the session begins with it
        // as if an earlier run had saved it.
        std::ofstream(run.file("data") / "preferences.json")
            << R"({"ints": {"ads_backfill_mode": )" << c.mode << R"(}, "strings": {}})";
    });
    const InGame at(s);
    EXPECT_EQ(textOf(at.game, "TestBannerNetwork"), c.banner);
    const json after = s.then(ScriptSession::tap(at.game, "FreehintBt") + "\nwait 1.5\n" +
                              ScriptSession::tap(at.game, "FreehintBt") + "\nframes 5");
    const std::string video = textOf(after, "TestAdNetwork");
    // Only the part before the first space is compared. Without a space find gives npos and substr
    // keeps the whole text, so "" for no video stays "".
    EXPECT_EQ(video.substr(0, video.find(' ')), c.video);
}

// Without an AdMob fill, mode 0 shows nothing, mode 1 fills the banner from AppLovin but not the
// video, and mode 2 takes both from AppLovin. The names become part of the test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, BackfillProgramTest,
                         ::testing::Values(Backfill{"None", 0, true, "AdMob", "AdMob"},
                                           Backfill{"NoneWithoutFill", 0, false, "", ""},
                                           Backfill{"Backfill", 1, true, "AdMob", "AdMob"},
                                           Backfill{"BackfillWithoutFill", 1, false, "AppLovin", ""},
                                           Backfill{"ForceUse", 2, false, "AppLovin", "AppLovin"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
