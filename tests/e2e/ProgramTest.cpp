// The real program, run as a person would use it, checked by what it shows.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixel(const Engine::PixelImage& image, float x, float y) {
    const uint8_t* p = image.at(int(x), int(y));
    return {p[0], p[1], p[2]};
}

// A point inside a [x, y, w, h] rectangle, given as fractions of its size.
Rgb inside(const Engine::PixelImage& image, const nlohmann::json& rect, float fx, float fy) {
    return pixel(image, rect[0].get<float>() + rect[2].get<float>() * fx,
                 rect[1].get<float>() + rect[3].get<float>() * fy);
}

void expectColour(Rgb actual, Rgb expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 3) << what;
    EXPECT_NEAR(actual.g, expected.g, 3) << what;
    EXPECT_NEAR(actual.b, expected.b, 3) << what;
}

const nlohmann::json* findNamed(const nlohmann::json& list, const std::string& name) {
    for (const auto& item : list)
        if (item["name"] == name) return &item;
    return nullptr;
}

TEST(Program, ShowsCellsAndButtonsWhereItsStateSaysTheyAre) {
    ProgramRun program("cells");
    ASSERT_EQ(program.run("frames 10\nscreenshot shot.png\nstate state.json\nquit\n"), 0) << program.errors();
    const auto image = program.screenshot("shot.png");
    const auto state = program.state("state.json");
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    EXPECT_EQ(state["screen"], nlohmann::json({540, 960}));

    // Drawn cells in the panel colour, the others in the idle colour, each where its rectangle
    // is (a point off the line that runs through the middle).
    const auto& cells = state["cells"];
    ASSERT_EQ(cells.size(), 48u);
    expectColour(inside(image, cells[0]["rect"], 0.15f, 0.15f), {252, 140, 61}, "drawn cell");
    expectColour(inside(image, cells[40]["rect"], 0.15f, 0.15f), {56, 64, 87}, "undrawn cell");
    expectColour(inside(image, cells[40]["rect"], 0.5f, -0.04f), {23, 26, 41}, "gap between cells");

    const auto* hint = findNamed(state["buttons"], "HintBt");
    ASSERT_NE(hint, nullptr) << state["buttons"].dump();
    EXPECT_EQ((*hint)["enabled"], true);
    expectColour(inside(image, (*hint)["rect"], 0.08f, 0.5f), {252, 140, 61}, "hint button face");
    ASSERT_NE(findNamed(state["texts"], "EarnedText"), nullptr);
    EXPECT_EQ((*findNamed(state["texts"], "EarnedText"))["text"], "You earned\n2 hints");
}

TEST(Program, TapsReachTheButtonUnderThem) {
    ProgramRun program("tap");
    ASSERT_EQ(program.run("frames 5\nstate before.json\ntap 70 70\nframes 2\nstate after.json\nquit\n"), 0)
        << program.errors();
    const auto beforeState = program.state("before.json"), afterState = program.state("after.json");
    const auto* before = findNamed(beforeState["buttons"], "SoundTg");
    const auto* after = findNamed(afterState["buttons"], "SoundTg");
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    // The tap point lies inside the toggle's rectangle as the state reported it.
    const auto& r = (*before)["rect"];
    ASSERT_LT(r[0].get<float>(), 70);
    ASSERT_GT(r[0].get<float>() + r[2].get<float>(), 70);
    EXPECT_EQ((*before)["isOn"], false);
    EXPECT_EQ((*after)["isOn"], true);
}

TEST(Program, ABadScriptLineStopsWithAnErrorNamingIt) {
    ProgramRun program("bad");
    EXPECT_NE(program.run("frames 1\nfly 3 4\n"), 0);
    EXPECT_NE(program.errors().find("line 2 \"fly 3 4\""), std::string::npos) << program.errors();
}

TEST(Program, AMissingFontIsAClearErrorAtStartUp) {
    ProgramRun program("font");
    std::ofstream(program.file("settings.json")) << R"({"FontPath": "/nonexistent/regular.ttf"})";
    EXPECT_NE(program.run("quit\n", "--settings settings.json"), 0);
    EXPECT_NE(program.errors().find("/nonexistent/regular.ttf"), std::string::npos) << program.errors();
}

TEST(Program, WindowSizeFromTheCommandLine) {
    ProgramRun program("window");
    ASSERT_EQ(program.run("frames 2\nscreenshot small.png\nquit\n", "--window 360x640"), 0)
        << program.errors();
    const auto image = program.screenshot("small.png");
    EXPECT_EQ(image.width, 360);
    EXPECT_EQ(image.height, 640);
}

} // namespace
