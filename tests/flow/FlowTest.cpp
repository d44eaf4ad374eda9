#include "ScriptSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

using json = Engine::Json::Value;

namespace {

struct Rgb {
    int r, g, b;
    int distance(Rgb o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// The colour at a point of a rectangle [x, y, w, h], given as fractions of its size.
Rgb colourIn(const Engine::PixelImage& image, const json& rect, float fx, float fy) {
    const uint8_t* p = image.at(static_cast<int>(rect[0].get<float>() + rect[2].get<float>() * fx),
                                static_cast<int>(rect[1].get<float>() + rect[3].get<float>() * fy));
    return {p[0], p[1], p[2]};
}

const json& cellOfOrder(const json& state, int order) {
    for (const json& cell : state["cells"])
        if (cell["order"] == order) return cell;
    static const json none;
    ADD_FAILURE() << "no cell " << order;
    return none;
}

int whitePixelsOverCells(const Engine::PixelImage& image, const json& state) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const json& cell : state["cells"]) {
        const json& r = cell["rect"];
        x0 = std::min(x0, r[0].get<float>());
        y0 = std::min(y0, r[1].get<float>());
        x1 = std::max(x1, r[0].get<float>() + r[2].get<float>());
        y1 = std::max(y1, r[1].get<float>() + r[3].get<float>());
    }
    int white = 0;
    for (int y = std::max(0, int(y0)); y < std::min(image.height, int(y1)); ++y)
        for (int x = std::max(0, int(x0)); x < std::min(image.width, int(x1)); ++x) {
            const uint8_t* p = image.at(x, y);
            if (p[0] >= 252 && p[1] >= 252 && p[2] >= 252) ++white;
        }
    return white;
}

TEST(Flow, FirstRunThroughTwoStagesTheLevelListAndBackHome) {
    ScriptSession s;
    json state = s.then("frames 60");
    ASSERT_EQ(state["scene"], "Home");

    state = s.then(ScriptSession::tap(state, "PlayBt") + "\nwait 2\nscreenshot tutorial.png");
    ASSERT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["game"]["level"], "Beginner_1_1");
    EXPECT_EQ(state["hints"], 10);
    {
        // The start cell is drawn in its stage colour where the state says it is, and the fade
        // of the scene change is gone.
        const auto shot = s.last().screenshot("tutorial.png");
        const Rgb background{246, 241, 231}, fade{18, 20, 28};
        const Rgb start = colourIn(shot, cellOfOrder(state, 1)["rect"], 0.5f, 0.5f);
        EXPECT_GT(start.distance(background), 120);
        EXPECT_GT(start.distance(fade), 120);
        EXPECT_LT(colourIn(shot, json::array({0, 0, 540, 960}), 0.02f, 0.6f).distance(background), 30);
        // The tutorial hand (white, the only pure white over the grid) points into the grid.
        EXPECT_GT(whitePixelsOverCells(shot, state), 200);
    }

    state = s.then(ScriptSession::solve(state) + "wait 2.5");
    EXPECT_EQ(state["dialogs"], json::array({"LevelComplete"}));
    EXPECT_EQ(state["game"]["state"], "Complete");

    state = s.then(ScriptSession::tap(state, "ContinueBt") + "\nwait 2");
    EXPECT_EQ(state["dialogs"], json::array());
    EXPECT_EQ(state["game"]["level"], "Beginner_1_2");
    EXPECT_EQ(state["game"]["state"], "Play");

    state = s.then(ScriptSession::tap(state, "PauseBt") + "\nwait 1");
    EXPECT_EQ(state["dialogs"], json::array({"Pause"}));
    EXPECT_EQ(state["game"]["state"], "Pause");

    state = s.then(ScriptSession::tap(state, "SelectLevelBt") + "\nwait 2");
    ASSERT_EQ(state["scene"], "LevelSelect");

    state = s.then(ScriptSession::tap(state, "LevelPanel1") + "\nwait 1");
    EXPECT_EQ(state["dialogs"], json::array({"StageNumberSelect"}));

    state = s.then(ScriptSession::tap(state, "StageNumber3") + "\nwait 2");
    ASSERT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["game"]["level"], "Beginner_1_3");

    state = s.then(ScriptSession::solve(state) + "wait 2.5");
    EXPECT_EQ(state["dialogs"], json::array({"LevelComplete"}));

    // Home from the level complete dialog comes behind the interstitial loaded at start-up.
    state = s.then(ScriptSession::tap(state, "HomeBt") + "\nwait 2");
    EXPECT_EQ(state["scene"], "Game");
    state = s.then(ScriptSession::tap(state, "TestAdCloseBt") + "\nwait 2\nscreenshot home.png");
    EXPECT_EQ(state["scene"], "Home");
    EXPECT_EQ(state["dialogs"], json::array());
    {
        // Home is fully shown again: the play button's coral face, not the fade or a dialog's veil.
        const auto shot = s.last().screenshot("home.png");
        for (const json& b : state["buttons"]) {
            if (b["name"] != "PlayBt") continue;
            EXPECT_LT(colourIn(shot, b["rect"], 0.5f, 0.1f).distance({235, 107, 86}), 40);
        }
    }

    const json stored = Engine::Json::Parse(s.last().output("state"));
    const json& level1 = stored["modes"]["Beginner"]["levels"][0];
    EXPECT_EQ(level1["completedStages"], json::array({1, 3}));
    EXPECT_EQ(level1["unlockedMaxStage"], 6);
    EXPECT_EQ(stored["preferences"]["HintCount"], 12);
    EXPECT_TRUE(stored["profile"]["IsPlayTutorial"].get<bool>());
    EXPECT_EQ(stored["errors"], json::array());
}

bool showsText(const json& state, const std::string& text) {
    return std::any_of(state["texts"].begin(), state["texts"].end(),
                       [&](const json& t) { return t["text"] == text; });
}

// The online services as a player meets them: a finished stage raises the best the leaderboard
// shows, and sharing puts the game's link on the clipboard and says so.
TEST(Flow, TheLeaderboardShowsTheNewBestAndSharingCopiesTheLink) {
    ScriptSession s;
    json state = s.then("frames 60");
    state = s.then(ScriptSession::tap(state, "PlayBt") + "\nwait 2");
    const json complete = s.then(ScriptSession::solve(state) + "wait 2.5");
    ASSERT_EQ(complete["dialogs"], json::array({"LevelComplete"}));

    state = s.then(ScriptSession::tap(complete, "LeaderBoardBt") + "\nframes 10\nscreenshot board.png");
    EXPECT_TRUE(showsText(state, "Leaderboard")) << state["texts"].dump();
    EXPECT_TRUE(showsText(state, "1")) << "the stage just finished is the best";
    {
        // The panel covers the dialog: its dark face where the dialog's continue button was.
        const auto shot = s.last().screenshot("board.png");
        for (const json& b : complete["buttons"]) {
            if (b["name"] == "ContinueBt") {
                EXPECT_LT(colourIn(shot, b["rect"], 0.5f, 0.5f).distance({23, 28, 46}), 30);
            }
        }
    }

    ASSERT_TRUE(ProgramRun::tapOn(state, "LeaderboardCloseBt")) << state["buttons"].dump();

    // Escape closes the panel, and only the panel.
    state = s.then("key Escape\nframes 2\n" + ScriptSession::tap(complete, "ShareBt") +
                   "\nframes 10\nstate share.json\nwait 2.5");
    const json shared = s.last().state("share.json");
    EXPECT_FALSE(showsText(shared, "Leaderboard")) << "closed";
    EXPECT_TRUE(showsText(shared, "Link copied")) << shared["texts"].dump();
    EXPECT_EQ(shared["clipboard"],
              "Zorvanta\nhttps://play.google.com/store/apps/details?id=com.zorvanta.onestroke");
    EXPECT_FALSE(showsText(state, "Link copied")) << "the notice goes after a moment";
    EXPECT_EQ(state["dialogs"], json::array({"LevelComplete"}));
}

} // namespace
