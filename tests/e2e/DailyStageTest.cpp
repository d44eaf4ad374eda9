// The daily stage in the real program, on several dates set by --today: one stage a date, its
// caption, the streak kept across days and broken by a missed one, and the stage progress left
// as it was.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using json = Engine::Json::Value;

namespace {

std::string shownText(const json& state, const std::string& name) {
    for (const json& text : state["texts"])
        if (text["name"] == name) return text["text"].get<std::string>();
    return "(no " + name + ")";
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Player {
public:
    Player() : _program("daily") {
        std::ofstream(_program.file("no-ads.json")) << R"({"AdmobFill": "never", "ApplovinFill": "never"})";
    }

    // Opens the daily stage of a date from Home: the home screen and the game screen's states.
    std::pair<json, json> open(const std::string& day) {
        run(day, "frames 60\nstate home.json\ntap DailyBt\nwait 4.5\nstate game.json\n");
        return {_program.state("home.json"), _program.state("game.json")};
    }

    // Opens and completes it, continues, and returns the home screen it comes back to.
    json complete(const std::string& day) {
        const int cells = open(day).second["game"]["cells"].get<int>();
        std::string solve = "down cell:1\n";
        for (int i = 2; i <= cells; ++i)
            solve += "move cell:" + std::to_string(i) + "\n";
        solve += "up cell:" + std::to_string(cells) + "\n";
        run(day, "frames 60\ntap DailyBt\nwait 4.5\n" + solve +
                     "wait 3\nstate done.json\ntap ContinueBt\nwait 2.5\nstate home.json\n");
        const json done = _program.state("done.json");
        EXPECT_EQ(shownText(done, "StageModeName"), "Daily");
        EXPECT_EQ(shownText(done, "LevelName"), day);
        return _program.state("home.json");
    }

    json stored() { return Engine::Json::Parse(_program.output("state")); }
    std::string analytics() { return fileText(_program.file("data/analytics.jsonl")); }

private:
    void run(const std::string& day, const std::string& script) {
        ASSERT_EQ(_program.run(script + "quit\n",
                               "--today " + day + " --settings " + _program.file("no-ads.json").string()),
                  0)
            << _program.errors();
    }

    ProgramRun _program;
};

TEST(DailyStage, OneStageADateWithTheDateAsItsCaption) {
    Player player;
    const json first = player.open("2027-01-04").second;
    EXPECT_EQ(first["scene"], "Game");
    EXPECT_EQ(first["game"]["level"], "Daily_2027-01-04");
    EXPECT_EQ(shownText(first, "StageModeName"), "Daily");
    EXPECT_EQ(shownText(first, "LevelName"), "2027-01-04");
    EXPECT_EQ(player.open("2027-01-04").second["cells"], first["cells"]) << "the same stage on the same date";
    EXPECT_NE(player.open("2027-01-05").second["cells"], first["cells"]);
}

TEST(DailyStage, DaysInARowKeepAStreakAndASkippedDayResetsIt) {
    Player player;
    const json fresh = player.open("2027-01-04").first;
    EXPECT_EQ(shownText(fresh, "DailyStreak"), "Streak 0");
    EXPECT_EQ(shownText(fresh, "DailyBest"), "Best 0");

    struct Day {
        const char* date;
        const char* streakBefore; // on Home before playing that day
        const char* streak;       // on Home after completing it
        const char* best;
    };
    const Day days[] = {
        {"2027-01-04", "Streak 0", "Streak 1", "Best 1"},
        {"2027-01-05", "Streak 1", "Streak 2", "Best 2"},
        {"2027-01-07", "Streak 0", "Streak 1", "Best 2"}, // the 6th missed
    };
    for (const Day& day : days) {
        SCOPED_TRACE(day.date);
        EXPECT_EQ(shownText(player.open(day.date).first, "DailyStreak"), day.streakBefore);
        const json home = player.complete(day.date);
        EXPECT_EQ(home["scene"], "Home");
        EXPECT_EQ(shownText(home, "DailyStreak"), day.streak);
        EXPECT_EQ(shownText(home, "DailyBest"), day.best);
    }

    // Its own record and events; the stage progress is untouched.
    const json stored = player.stored();
    EXPECT_EQ(stored["preferences"]["DailyStreak"], 1);
    EXPECT_EQ(stored["preferences"]["DailyBestStreak"], 2);
    EXPECT_EQ(stored["preferences"]["StageCompleteCountOfAll"], 0);
    EXPECT_EQ(stored["preferences"]["LastStageNumber"], 1);
    EXPECT_EQ(stored["modes"]["Beginner"]["levels"][0]["unlockedMaxStage"], 3) << stored["modes"].dump();
    const std::string events = player.analytics();
    EXPECT_NE(events.find("COMPLETE_DAILY"), std::string::npos);
    EXPECT_EQ(events.find("COMPLETE_LEVEL"), std::string::npos);
}

TEST(DailyStage, ADateTheCalendarLacksIsAnErrorNamingIt) {
    ProgramRun program("daily-bad-date");
    EXPECT_NE(program.run("quit\n", "--today 2027-02-29"), 0);
    EXPECT_NE(program.errors().find("--today needs a date YYYY-MM-DD, not \"2027-02-29\""), std::string::npos)
        << program.errors();
}

} // namespace
