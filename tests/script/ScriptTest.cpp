// Reading scripts, and carrying them out against a recording host.

#include "engine/script/Script.h"
#include "engine/script/ScriptError.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace Engine;

// The parser and runner of scripts are tested here in two stages. parse feeds a text through a
// string stream to get commands, and Script::run then carries these out against a RecordingHost,
// whose log is compared word for word with what is expected. A malformed line must fail while
// parsing, whereas a target that is not shown or a host call that throws can fail only while
// running; both must arrive as a ScriptError naming the line. Loading from a path is tested by
// itself at the end.
std::vector<ScriptCommand> parse(const std::string& text) {
    std::istringstream in(text);
    return Script::parse(in);
}

// Writes down what a script asked, one word per call.
class RecordingHost : public ScriptHost {
public:
    // Coordinates are cut to whole numbers for the log, so a touch at 3.5,4 is written as "3,4".
    void touch(Vec2 p, TouchPhase phase) override {
        // Indexed by the numeric value of the phase, so the words must stand in the order of
        // TouchPhase's enumerators.
        static const char* names[] = {"began", "moved", "stationary", "ended", "cancelled"};
        log.push_back(std::string(names[int(phase)]) + " " + std::to_string(int(p.x)) + "," +
                      std::to_string(int(p.y)));
    }
    void key(const std::string& name, const ScriptCommand&) override { log.push_back("key " + name); }
    void runFrames(int frames) override { log.push_back("frames " + std::to_string(frames)); }
    // std::to_string writes six decimals and four characters are kept: 0.5 becomes "0.50", but
    // 86400 becomes "8640", which is what the expected log holds.
    void runFor(double seconds) override { log.push_back("for " + std::to_string(seconds).substr(0, 4)); }
    void screenshot(const std::filesystem::path& file) override {
        // Throws a plain runtime_error without a line number, so a line number in the caught
        // message can only have been added by the script runner.
        if (file == "fail.png") throw std::runtime_error("disk full");
        log.push_back("screenshot " + file.string());
    }
    void writeState(const std::filesystem::path& file) override { log.push_back("state " + file.string()); }
    // A test fills shown before it runs a script; left alone it is an empty object, with no
    // buttons and no cells.
    Engine::Json::Value currentState() override { return shown; }
    void setBackground(bool background) override { log.push_back(background ? "background" : "foreground"); }
    void closeWindow() override { log.push_back("close"); }
    // Besides being logged, quit makes finished() true from here on, which is how the runner
    // learns to leave the remaining commands alone.
    void quit() override {
        log.push_back("quit");
        quitting = true;
    }
    bool finished() const override { return quitting; }

    std::vector<std::string> log;
    // A test may also set this before running, to stand for a program that is already closing.
    bool quitting = false;
    Engine::Json::Value shown = Engine::Json::Value::object();
};

TEST(Script, CommandsBecomeTouchesFramesAndRecords) {
    // The script also holds a comment, an empty line, an indented command and a file name with
    // spaces. 86400 seconds and 10000000 frames are the largest values accepted; the test of bad
    // lines tries values just above them.
    RecordingHost host;
    Script::run(parse("# a comment\n"
                      "tap 10 20\n"
                      "\n"
                      "down 1 2\n  move 3.5 4\nup 5 6\nkey BackSpace\n"
                      "wait 0.5\nframes 3\nwait 86400\nframes 10000000\n"
                      "screenshot out dir/shot one.png\nstate s.json\n"
                      "background\nforeground\n"
                      "close\nquit\n"
                      "frames 100\n"),
                host);
    // Each touch or key is followed by one frame, so the program sees it before the next command;
    // waits, files and window commands add none of their own.
    const std::vector<std::string> expected = {"began 10,20",
                                               "frames 1",
                                               "ended 10,20",
                                               "frames 1", // a tap is a press and a release
                                               "began 1,2",
                                               "frames 1",
                                               "moved 3,4",
                                               "frames 1",
                                               "ended 5,6",
                                               "frames 1",
                                               "key BackSpace",
                                               "frames 1",
                                               "for 0.50",
                                               "frames 3",
                                               "for 8640",
                                               "frames 10000000",
                                               "screenshot out dir/shot one.png",
                                               "state s.json",
                                               "background",
                                               "foreground",
                                               "close",
                                               "quit"}; // nothing runs after quit
    EXPECT_EQ(host.log, expected);
}

TEST(Script, BadLinesNameTheirLineNumberAndText) {
    struct Case {
        const char* script;
        // A part of the message, not the whole: some cases pin down only the line number, others
        // the full wording.
        const char* expected;
    };
    const Case cases[] = {
        {"frames 1\njump 1 2\n", "line 2 \"jump 1 2\""},
        {"tap 10\n", "line 1 \"tap 10\": expected two coordinates"},
        {"tap PlayBt 2\n", "line 1"},
        {"down cell:0\n", "line 1 \"down cell:0\": a cell is cell:N"},
        {"move cell:two\n", "line 1"},
        // Numbers a cell count could never reach, or written otherwise than in digits, would be
        // read as another cell (1e3 as 1) or fail later without their line.
        {"tap cell:1e3\n", "line 1 \"tap cell:1e3\": a cell is cell:N"},
        {"tap cell:3000000000\n", "line 1 \"tap cell:3000000000\": a cell is cell:N"},
        {"tap ten 20\n", "line 1"},
        {"tap -1 20\n", "line 1"},
        {"wait soon\n", "line 1 \"wait soon\""},
        {"wait -1\n", "line 1"},
        {"frames 1\nwait 1e8\n", "line 2 \"wait 1e8\": seconds must be a number from 0 to 86400"},
        {"wait 86400.5\n", "line 1"},
        {"frames 10000001\n", "line 1"},
        {"\n\nframes 2.5\n", "line 3"},
        {"screenshot\n", "expected a file name"},
        {"quit now\n", "expected no arguments"},
        {"key\n", "expected a key name"},
        {"key Left Right\n", "expected a key name"},
    };
    for (const Case& c : cases) {
        try {
            // Only parsing happens here, with no host at all: a bad line has to be refused before
            // any command of its script is carried out.
            parse(c.script);
            // Records the failure without leaving the test, so the remaining cases are still
            // tried.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(Script, NamedTargetsAreFoundWhereTheStateShowsThemWhenTheCommandRuns) {
    RecordingHost host;
    // A rect is x, y, width, height, and a target is touched at its centre: PlayBt gives 100 + 40
    // / 2 = 120 and 200 + 20 / 2 = 210. Cells are found by their order value, not their place in
    // the list: cell:1 is the second entry, at 10 + 25 = 35 and 400 + 25 = 425. Of the two CloseBt
    // the last listed wins, at 55,65.
    host.shown = {
        {"buttons",
         {{{"name", "PlayBt"}, {"rect", {100, 200, 40, 20}}},
          {{"name", "CloseBt"}, {"rect", {0, 0, 10, 10}}},
          {{"name", "CloseBt"}, {"rect", {50, 60, 10, 10}}}}},
        {"cells",
         {{{"order", 2}, {"rect", {300, 400, 50, 50}}}, {{"order", 1}, {"rect", {10, 400, 50, 50}}}}}};
    Script::run(parse("tap PlayBt\ndown cell:1\nmove cell:2\nup cell:2\ntap CloseBt\n"), host);
    const std::vector<std::string> expected = {"began 120,210", "frames 1", "ended 120,210", "frames 1",
                                               "began 35,425",  "frames 1", "moved 325,425", "frames 1",
                                               "ended 325,425", "frames 1", "began 55,65",   "frames 1",
                                               "ended 55,65",   "frames 1"}; // the front-most of two
    EXPECT_EQ(host.log, expected);

    struct Case {
        const char* script;
        const char* expected;
    };
    // Both scripts are well formed, so they parse; the names can be looked up only against the
    // state at the time of running.
    const Case missing[] = {
        {"frames 1\ntap ShopBt\n", "line 2 \"tap ShopBt\": no button \"ShopBt\" is shown"},
        {"down cell:3\n", "line 1 \"down cell:3\": no cell 3 is shown"}};
    for (const Case& c : missing) {
        try {
            Script::run(parse(c.script), host);
            ADD_FAILURE() << "ran: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(Script, ACommandThatFailsNamesItsLine) {
    RecordingHost host;
    try {
        Script::run(parse("frames 1\nscreenshot fail.png\n"), host);
        FAIL();
    } catch (const ScriptError& e) {
        // The line must be added while the host's own reason is kept, hence the two checks on one
        // message.
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("disk full"), std::string::npos) << e.what();
    }
}

TEST(Script, StopsWhenTheProgramCloses) {
    RecordingHost host;
    host.quitting = true; // the window was closed before the script got going
    Script::run(parse("frames 1\n"), host);
    // The very first command must already be held back, so the runner has to ask finished() before
    // a command and not just after one.
    EXPECT_TRUE(host.log.empty());
}

TEST(Script, AScriptThatIsNoRegularFileIsAnError) {
    // A missing file, a directory and a device. /dev/zero never comes to an end, so reading it
    // until the end would hang the test: the kind of file has to be checked before its content is
    // read.
    for (const char* file : {"/nonexistent/script.txt", "/tmp", "/dev/zero"}) {
        SCOPED_TRACE(file);
        try {
            Script::load(file);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            // The message must name the path, so that the user can tell which script was meant.
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
    }
}

} // namespace
