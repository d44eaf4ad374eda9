// The real program, run as a person would use it, checked by what it shows.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

// Channels are held as ints so the tests can add and subtract them without wrapping. The sum of
// three runs from 0 (black) to 765 (white), the scale on which the brightness limits 300, 500 and
// 600 below are read.
struct Rgb {
    int r, g, b;
};

// Coordinates are truncated to whole pixels and not checked here, so callers pass points that lie
// within the image.
Rgb pixel(const Engine::PixelImage& image, float x, float y) {
    const uint8_t* p = image.at(int(x), int(y));
    return {p[0], p[1], p[2]};
}

// A point inside a [x, y, w, h] rectangle, given as fractions of its size.
Rgb inside(const Engine::PixelImage& image, const Engine::Json::Value& rect, float fx, float fy) {
    // The state's rectangles are used directly as screenshot pixels, which needs the reported
    // screen and the image to be the same size. With rect [100, 200, 80, 80], fractions 0.25 and
    // 0.75 pick pixel (120, 260).
    return pixel(image, rect[0].get<float>() + rect[2].get<float>() * fx,
                 rect[1].get<float>() + rect[3].get<float>() * fy);
}

// The first match wins, and null means no such name. The pointer leads into the list itself, so
// the state must outlive it.
const Engine::Json::Value* findNamed(const Engine::Json::Value& list, const std::string& name) {
    for (const auto& item : list)
        if (item["name"] == name) return &item;
    return nullptr;
}

// A tap on the home screen's play button once it has settled.
std::string tapPlay() {
    // The tap found here is a position on the screen, so it fits callers that also wait 90 frames
    // with seed 3 before using it.
    ProgramRun home("home");
    EXPECT_EQ(home.run("frames 90\nstate home.json\nquit\n", "--seed 3"), 0) << home.errors();
    const auto state = home.state("home.json");
    const auto tap = ProgramRun::tapOn(state, "PlayBt");
    // An ASSERT macro cannot be used in a function that returns a value, so the failure is
    // recorded and an empty string goes back, leaving a blank line in the caller's script.
    if (!tap) ADD_FAILURE() << state["buttons"].dump();
    return tap.value_or("");
}

TEST(Program, ShowsCellsAndButtonsWhereItsStateSaysTheyAre) {
    ProgramRun program("cells");
    ASSERT_EQ(
        program.run("frames 90\n" + tapPlay() + "\nframes 60\nscreenshot shot.png\nstate state.json\nquit\n",
                    "--seed 3"),
        0)
        << program.errors();
    const auto image = program.screenshot("shot.png");
    const auto state = program.state("state.json");
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    // The state must agree with the image size before its rectangles can be used to pick pixels.
    EXPECT_EQ(state["screen"], Engine::Json::Value({540, 960}));
    EXPECT_EQ(state["scene"], "Game");

    // The start cell is drawn in the stage colour, the others in the idle colour, each where
    // its rectangle is; the corner of the screen shows the background, so the fade is gone.
    const auto& cells = state["cells"];
    ASSERT_EQ(cells.size(), 4u);
    // Both pointers lead into the state above. Each cell whose order is not 1 overwrites idle, so
    // it ends on the last such cell: cells listed as 1, 2, 3, 4 leave it on 4.
    const Engine::Json::Value *start = nullptr, *idle = nullptr;
    for (const auto& cell : cells)
        (cell["order"] == 1 ? start : idle) = &cell;
    ASSERT_TRUE(start && idle);
    const Rgb background = pixel(image, 5, 300);
    const Rgb drawn = inside(image, (*start)["rect"], 0.15f, 0.15f);
    // Clear of the rounded corner, however small the cells are drawn.
    const Rgb undrawn = inside(image, (*idle)["rect"], 0.25f, 0.75f);
    auto differs = [](Rgb a, Rgb b) {
        // The limit is on the summed channel differences and is strict: (250, 250, 250) against
        // (240, 235, 235) gives 10 + 15 + 15 = 40 and still counts as the same colour.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
    };
    EXPECT_TRUE(differs(drawn, undrawn)) << "drawn and undrawn cells look the same";
    EXPECT_TRUE(differs(undrawn, background)) << "an undrawn cell is invisible";
    EXPECT_GT(background.r + background.g + background.b, 600) << "the fade overlay still covers the screen";

    const auto* hint = findNamed(state["buttons"], "HintBt");
    ASSERT_NE(hint, nullptr) << state["buttons"].dump();
    EXPECT_EQ((*hint)["enabled"], true);
    EXPECT_TRUE(differs(inside(image, (*hint)["rect"], 0.08f, 0.5f), background)) << "hint button face";
}

// The keys that walk the stored solution of the state's stage, from its cells' rectangles.
std::vector<std::string> solutionKeys(const Engine::Json::Value& state) {
    // Keyed by order, so the sequence in which the state lists its cells does not matter. The
    // lookups below need the orders to run from 1 without gaps.
    std::map<int, Engine::Json::Value> byOrder;
    for (const auto& cell : state["cells"])
        byOrder[cell["order"].get<int>()] = cell["rect"];
    std::vector<std::string> keys;
    // Starts at the second cell because the line already holds the first when the stage opens; n
    // cells give n - 1 keys.
    for (size_t k = 2; k <= byOrder.size(); ++k) {
        const float dx = byOrder[k][0].get<float>() - byOrder[k - 1][0].get<float>();
        const float dy = byOrder[k][1].get<float>() - byOrder[k - 1][1].get<float>();
        // The axis with the larger move decides, and y grows downwards. From [100, 200, 80, 80] to
        // [190, 200, 80, 80], dx is 90 and dy 0, which gives "Right".
        keys.push_back(std::abs(dx) > std::abs(dy) ? (dx > 0 ? "Right" : "Left") : (dy > 0 ? "Down" : "Up"));
    }
    return keys;
}

TEST(Program, ArrowKeysPlayAStageAndBackSpaceCutsBackOneCell) {
    const std::string play = "frames 90\n" + tapPlay() + "\nframes 60\n";
    // This run only reads the stage. The second one repeats the same frames and seed, so the keys
    // worked out here fit it.
    ProgramRun look("keys-look");
    ASSERT_EQ(look.run(play + "state s.json\nquit\n", "--seed 3"), 0) << look.errors();
    const auto keys = solutionKeys(look.state("s.json"));
    // With at least two keys, the single key pressed before BackSpace cannot already finish the
    // stage.
    ASSERT_GE(keys.size(), 2u);

    // The first key takes the line from 1 cell to 2 and BackSpace back to 1, so the full solution
    // can then be played from the start cell.
    std::string script = play + "key " + keys[0] + "\nkey BackSpace\nstate cut.json\n";
    for (const std::string& key : keys)
        script += "key " + key + "\n";
    ProgramRun program("keys");
    ASSERT_EQ(program.run(script + "frames 30\nstate done.json\nquit\n", "--seed 3"), 0) << program.errors();
    EXPECT_EQ(program.state("cut.json")["game"]["line"], 1);
    const auto done = program.state("done.json");
    EXPECT_EQ(done["game"]["state"], "Complete") << done["game"].dump();
    // The start cell needs no key but counts in the line, hence one more than the keys.
    EXPECT_EQ(done["game"]["line"], keys.size() + 1);
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened reads as empty text.
    return {std::istreambuf_iterator<char>(in), {}};
}

// Keys play the line only when a finger on the grid could: not while the scene fades out to the
// level select (the stage was finished behind the fade and its completion never recorded), nor
// under the loading veil before an interstitial, nor under the advert itself.
TEST(Program, KeysPlayNothingWhileTheGridIsCovered) {
    const std::string solveFirstStage = "key Right\nkey Down\nkey Left\n";
    const std::string pause = "frames 75\ntap PlayBt\nframes 120\ntap PauseBt\nframes 30\n";

    ProgramRun fade("keys-fade");
    // Eight frames after the tap the keys fall within the fade; the 60 that follow let the level
    // select settle before the state is written.
    ASSERT_EQ(fade.run(pause + "tap SelectLevelBt\nframes 8\n" + solveFirstStage +
                       "frames 60\nstate s.json\nquit\n"),
              0)
        << fade.errors();
    const auto afterFade = fade.state("s.json");
    EXPECT_EQ(afterFade["scene"], "LevelSelect");
    EXPECT_TRUE(afterFade["dialogs"].empty()) << afterFade["dialogs"].dump();
    EXPECT_EQ(readText(fade.file("data/analytics.jsonl")).find("COMPLETE_LEVEL"), std::string::npos);

    // Home from the pause (closing the advert it shows), then Play: the interstitial's wait.
    ProgramRun covered("keys-covered");
    // The same three keys are pressed under the veil, under the advert and after it closes.
    // Completing the stage the last time shows that the keys are right, so a line still at 1
    // before that is due to the cover.
    const std::string script = pause +
                               "tap HomeBt\nwait 3\ntap TestAdCloseBt\nwait 3\ntap PlayBt\nframes 40\n" +
                               solveFirstStage + "screenshot veil.png\nstate veil.json\nwait 1.5\n" +
                               solveFirstStage + "state ad.json\ntap TestAdCloseBt\nframes 30\n" +
                               solveFirstStage + "frames 2\nstate open.json\nquit\n";
    ASSERT_EQ(covered.run(script), 0) << covered.errors();
    const Rgb corner = pixel(covered.screenshot("veil.png"), 5, 300);
    // The same corner exceeds 600 when uncovered, so a sum below 500 means something dark lies
    // over it.
    EXPECT_LT(corner.r + corner.g + corner.b, 500) << "the loading veil is not up";
    EXPECT_EQ(covered.state("veil.json")["game"]["line"], 1);
    const auto ad = covered.state("ad.json");
    EXPECT_TRUE(ProgramRun::tapOn(ad, "TestAdCloseBt")) << "no advert up";
    EXPECT_EQ(ad["game"]["line"], 1);
    const auto open = covered.state("open.json");
    EXPECT_EQ(open["game"]["state"], "Complete")
        << "keys once nothing covers the grid: " << open["game"].dump();
}

TEST(Program, TapsReachTheButtonUnderThem) {
    ProgramRun program("tap");
    ASSERT_EQ(
        program.run("frames 90\nstate before.json\n" + tapPlay() + "\nframes 60\nstate after.json\nquit\n",
                    "--seed 3"),
        0)
        << program.errors();
    EXPECT_EQ(program.state("before.json")["scene"], "Home");
    EXPECT_EQ(program.state("after.json")["scene"], "Game");
}

TEST(Program, ABadScriptLineStopsWithAnErrorNamingIt) {
    // Each script is paired with text its error must contain. Script lines count from 1, and
    // /dev/full can be opened but refuses what is written to it.
    const std::pair<const char*, const char*> cases[] = {
        {"frames 1\nfly 3 4\n", "line 2 \"fly 3 4\""},
        {"state /dev/full\n", "cannot write /dev/full"}, // a full disk
    };
    for (const auto& [script, error] : cases) {
        ProgramRun program("bad");
        EXPECT_NE(program.run(script), 0);
        EXPECT_NE(program.errors().find(error), std::string::npos) << program.errors();
    }
}

TEST(Program, WithoutADisplayItSaysSoAndHowToRunWithoutOne) {
    ProgramRun program("no-display");
    // SDL could otherwise find a display, or take a video driver named in the environment. Leak
    // detection is off because a leak report would also make the exit code non-zero.
    program.changeEnvironment("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                              "ASAN_OPTIONS=detect_leaks=0");
    // runWith() adds no script, so it is laid in the folder by hand. The temporary stream closes
    // at the end of the statement, so the file is complete before the program starts.
    std::ofstream(program.file("script.txt")) << "frames 2\nquit\n";
    EXPECT_NE(program.runWith("--data-dir data --script script.txt"), 0);
    EXPECT_NE(program.errors().find("no display found"), std::string::npos) << program.errors();
    EXPECT_NE(program.errors().find("--video dummy"), std::string::npos) << program.errors();
}

TEST(Program, AMissingFontIsAClearErrorAtStartUp) {
    ProgramRun program("font");
    std::ofstream(program.file("settings.json")) << R"({"FontPath": "/nonexistent/regular.ttf"})";
    EXPECT_NE(program.run("quit\n", "--settings settings.json"), 0);
    EXPECT_NE(program.errors().find("/nonexistent/regular.ttf"), std::string::npos) << program.errors();
}

TEST(Program, ResourcesFromTheCommandLine) {
    ProgramRun program("resources");
    // The single quotes keep a path with spaces as one argument when the shell splits the command
    // line.
    EXPECT_EQ(program.run("frames 2\nquit\n", std::string("--resources '") + ZORVANTA_RESOURCES + "'"), 0)
        << program.errors();
    // A folder given is the folder used: no other is tried in its place.
    EXPECT_NE(program.run("quit\n", "--resources /nonexistent/resources"), 0);
    EXPECT_NE(program.errors().find("/nonexistent/resources"), std::string::npos) << program.errors();
}

TEST(Program, WindowSizeFromTheCommandLine) {
    ProgramRun program("window");
    ASSERT_EQ(program.run("frames 2\nscreenshot small.png\nquit\n", "--window 360x640"), 0)
        << program.errors();
    const auto image = program.screenshot("small.png");
    EXPECT_EQ(image.width, 360);
    EXPECT_EQ(image.height, 640);
}

TEST(Program, TheFirstFrameShowsTheBackgroundAndTheTitle) {
    ProgramRun program("first");
    // No frames line comes before the screenshot, so nothing has had time to settle or fade in.
    ASSERT_EQ(program.run("screenshot first.png\nquit\n"), 0) << program.errors();
    const auto image = program.screenshot("first.png");
    const Rgb background = pixel(image, 5, 5);
    EXPECT_GT(background.r + background.g + background.b, 600) << "the light background, not black";
    // The title's dark letters across the upper part of the screen.
    int ink = 0;
    // Counts the dark pixels along one row, 17% of the way down: row 163 of an image 960 high. At
    // a width of 540, more than 54 of them must be dark.
    for (int x = 0; x < image.width; ++x) {
        const Rgb p = pixel(image, float(x), float(image.height) * 0.17f);
        ink += p.r + p.g + p.b < 300;
    }
    EXPECT_GT(ink, image.width / 10) << "no title on the first frame";
}

TEST(Program, HelpListsTheOptionsAndVersionPrintsIt) {
    ProgramRun program("help");
    ASSERT_EQ(program.run("", "--help"), 0) << program.errors();
    for (const char* option : {"--data-dir", "--settings", "--resources", "--video", "--fixed-step", "--seed",
                               "--window", "--renderer", "--today", "--script", "--help", "--version",
                               "state", "notifications", "screenshot FILE", "key KEY"})
        EXPECT_NE(program.printed().find(option), std::string::npos) << option;
    ASSERT_EQ(program.run("", "--version"), 0) << program.errors();
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(program.printed().rfind("zorvanta ", 0), 0u) << program.printed();
    EXPECT_NE(program.run("", "--renderer"), 0) << "an option without its value is an error";
}

} // namespace
