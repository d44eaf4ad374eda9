// Every way a person ends the program goes through the game's own quit: the program exits
// cleanly and what was only in memory (a hint spent, a game started) is on disk afterwards.

#include "ProgramRun.h"
#include "XServer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace {

// Script lines that reach the game screen and spend a hint there, the taps found from the
// state reports of two short runs.
std::string playAndSpendAHint() {
    std::string script = "frames 90\n";
    for (const char* step : {"PlayBt", "HintBt"}) {
        ProgramRun look(std::string("look-") + step);
        EXPECT_EQ(look.run(script + "state look.json\nquit\n"), 0) << look.errors();
        const auto tap = ProgramRun::tapOn(look.state("look.json"), step);
        if (!tap) ADD_FAILURE() << "no " << step << " in " << look.state("look.json").dump();
        script += tap.value_or("") + "\nframes 90\n";
    }
    return script;
}

// The hint and the game started are on disk, read with no error.
void expectSaved(const ProgramRun& program) {
    const auto stored = Engine::Json::Parse(program.output("state"));
    EXPECT_EQ(stored["preferences"]["HintCount"], 9) << stored.dump();
    EXPECT_EQ(stored["profile"]["StartGameCount"], 1) << stored.dump();
    EXPECT_EQ(stored["errors"].size(), 0u) << stored.dump();
}

// Saved, and the program ended cleanly before its script's last line.
void expectSavedAndEnded(ProgramRun& program) {
    EXPECT_EQ(program.finish(), 0) << program.errors();
    EXPECT_FALSE(std::filesystem::exists(program.file("too-late.json")));
    expectSaved(program);
}

// A program still running after its end would write the last state.
constexpr const char* kTooLate = "\nstate too-late.json\n";

TEST(Program, EveryWayToQuitSavesWhatWasPlayed) {
    const std::string played = playAndSpendAHint();
    struct Case {
        const char* name;
        int signal;                // sent once the script has played, or 0
        const char* ender;         // script lines after the play
        bool readerLeaves = false; // the output goes to a pipe whose reader goes before the play
    };
    const Case cases[] = {
        {"sigterm", SIGTERM, "wait 600"},
        {"sigint", SIGINT, "wait 600"},
        {"sighup", SIGHUP, "wait 600"}, // the terminal that started it closed
        {"close", 0, "close"},
        // The pager or tee of a terminal pipeline quit: the game's log lines fail from then on.
        {"closed-pipe", SIGTERM, "wait 600", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun program(std::string("quit-") + c.name);
        int reader = -1;
        if (c.readerLeaves) {
            ASSERT_EQ(::mkfifo(program.file("output").c_str(), 0600), 0);
            reader = ::open(program.file("output").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            program.outputTo("output");
        }
        program.start(std::string(c.readerLeaves ? "state started.json\n" : "") + played +
                      "state played.json\n" + c.ender + kTooLate);
        if (reader >= 0) {
            ASSERT_TRUE(program.waitForFile("started.json"));
            ::close(reader);
        }
        if (c.signal) {
            ASSERT_TRUE(program.waitForFile("played.json"));
            program.signal(c.signal);
        }
        expectSavedAndEnded(program);
    }
}

// The last cell of a stage is its completion: a quit while its cells still shrink keeps it.
TEST(Program, AQuitRightAfterTheLastCellKeepsTheStage) {
    const std::string solveFirstStage = "frames 75\ntap PlayBt\nframes 120\nkey Right\nkey Down\nkey Left\n";
    const struct {
        const char* name;
        const char* ender;
        int signal;
    } cases[] = {
        {"close", "frames 2\nclose\n", 0},
        {"sigterm", "state solved.json\nwait 600\n", SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun program(std::string("quick-quit-") + c.name);
        program.start(solveFirstStage + c.ender + kTooLate);
        if (c.signal) {
            ASSERT_TRUE(program.waitForFile("solved.json"));
            program.signal(c.signal);
        }
        EXPECT_EQ(program.finish(), 0) << program.errors();
        const auto stored = Engine::Json::Parse(program.output("state"));
        EXPECT_EQ(stored["preferences"]["StageCompleteCountOfAll"], 1) << stored.dump();
        EXPECT_EQ(stored["profile"]["CompleteStages"], 1) << stored.dump();
    }
}

// In a real window on an X server: the title, class and icon a desktop shows, and Ctrl+Q typed
// on the keyboard quits like every other way.
TEST(Window, ShowsItsTitleAndIconAndQuitsOnCtrlQ) {
    XServer x;
    if (!x.running() || x.run("command -v xdotool >/dev/null && command -v xprop").empty())
        GTEST_SKIP() << "no Xvfb, xdotool or xprop";
    const std::string played = playAndSpendAHint();
    ProgramRun program("window");
    program.showOn(x.display());
    program.start(played + "state played.json\nwait 600" + kTooLate);
    ASSERT_TRUE(program.waitForFile("played.json"));
    const std::string properties = x.run("xprop -name Zorvanta WM_NAME WM_CLASS _NET_WM_ICON");
    EXPECT_NE(properties.find("WM_NAME(STRING) = \"Zorvanta\""), std::string::npos)
        << properties.substr(0, 200);
    // The launcher entry's name, by which the desktop shows the running window as that entry.
    EXPECT_NE(properties.find("\"com.zorvanta.onestroke\""), std::string::npos) << properties.substr(0, 200);
    EXPECT_NE(properties.find("Icon (64 x 64)"), std::string::npos) << properties.substr(0, 200);
    x.run("xdotool search --name '^Zorvanta$' windowfocus --sync key ctrl+q");
    expectSavedAndEnded(program);
}

// The display goes away under the game (a logout that stops the X server before the game's
// SIGTERM comes, an ssh -X link dropped): the game cannot go on, but it quits its own way first.
TEST(Window, TheDisplayGoingAwayStillSavesWhatWasPlayed) {
    XServer x;
    if (!x.running()) GTEST_SKIP() << "no Xvfb";
    const std::string played = playAndSpendAHint();
    ProgramRun program("display-gone");
    program.showOn(x.display());
    program.start(played + "state played.json\nwait 600" + kTooLate);
    ASSERT_TRUE(program.waitForFile("played.json"));
    x.stop();
    EXPECT_EQ(program.finish(), 1) << "ended as Xlib ends it, not hung or crashed\n" << program.errors();
    EXPECT_NE(program.errors().find("connection to the X server is lost"), std::string::npos)
        << program.errors();
    expectSaved(program);
}

} // namespace
