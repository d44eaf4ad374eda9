#include "StageFixtures.h"
#include "core/model/Line.h"
#include "core/model/StageFile.h"
#include "core/stagemaker/CandidateMaker.h"
#include "core/stagemaker/LineCheck.h"
#include "core/stagemaker/PathSolver.h"
#include "core/stagemaker/RandomPath.h"
#include "tools/stages/StageChecker.h"

#include <gtest/gtest.h>

#include <set>

using namespace Stages;

namespace {

// A covering line: every cell once, each step to an orthogonal neighbour.
::testing::AssertionResult Covers(const Shape& shape, const std::vector<int>& line) {
    const auto checked = StageChecker::Check(Stage(shape, line).ToText());
    if (!checked.Read) return ::testing::AssertionFailure() << checked.Faults.front();
    if (static_cast<int>(std::set<int>(line.begin(), line.end()).size()) != shape.CellCount())
        return ::testing::AssertionFailure() << "not every cell";
    return ::testing::AssertionSuccess();
}

const Shape Ring = Drawn({"######", "#....#", "#....#", "######"});
const Shape Holed = Drawn({"######", "##..##", "######", "#.##.#", "#.##.#", "######", "##..##", "######"});

TEST(PathSolver, FindsACoveringLineFromEveryCellThatHasOne) {
    const Shape square = Shape::Full(3, 3);
    // On a 3 x 3 square a line can start only on a corner or the centre: the colour count.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const auto line = PathSolver(square).Solve(Shape::Index(c, r));
            EXPECT_EQ(line.has_value(), (c + r) % 2 == 0) << c << "," << r;
            if (line) {
                EXPECT_TRUE(Covers(square, *line));
            }
        }
}

TEST(PathSolver, SolvesShapesWithHolesAndRefusesImpossibleStarts) {
    const auto line = PathSolver(Holed).Solve(Shape::Index(0, 0));
    ASSERT_TRUE(line);
    EXPECT_TRUE(Covers(Holed, *line));
    EXPECT_TRUE(PathSolver(Ring).Solve(Shape::Index(2, 0)));
    // The colours fit, but from the second cell of a strip one end stays behind.
    const Shape strip = Shape::Full(4, 1);
    EXPECT_FALSE(PathSolver(strip).Solve(Shape::Index(1, 0)));
    EXPECT_TRUE(PathSolver(strip).Solve(Shape::Index(0, 0)));
    EXPECT_FALSE(PathSolver(Ring).Solve(Shape::Index(1, 1))) << "not a cell";
}

TEST(PathSolver, SolvesTheGamesStageWithALineTheGamesRulesAccept) {
    // A stage read by the game's reader, with a hole: the solver's line, played by the game's
    // line rules, completes it.
    const Core::Stage stage = Core::StageFile::Read("[[0,1,2],[5,4,3],[6,7,0]]", "test");
    const auto line = PathSolver::Solve(stage);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->front(), stage.Start());
    Core::Line played;
    played.Start(line->front());
    for (size_t i = 1; i < line->size(); ++i)
        EXPECT_EQ(played.Touch((*line)[i], stage.CountPanel(), false).kind,
                  Core::Line::Change::Kind::Extended);
    EXPECT_TRUE(played.IsComplete(stage.CountPanel()));
    EXPECT_FALSE(PathSolver::Solve(Core::StageFile::Read("[[2,1,3]]", "test")))
        << "no line from a middle start";
}

TEST(PathSolver, RefusesAGameStageItsBitboardCannotHold) {
    // Nine rows, and a row longer than the bottom row the width is taken from.
    for (const char* text : {"[[9],[8],[7],[6],[5],[4],[3],[2],[1]]", "[[0,0,0,0,0,0,0,0,2],[1]]"})
        EXPECT_THROW(PathSolver::Solve(Core::StageFile::Read(text, "test")), std::invalid_argument) << text;
}

TEST(PathSolver, GivesUpAtItsBudget) {
    // A big open grid and a budget of five cells: the search stops long before the line is found.
    EXPECT_FALSE(PathSolver(Shape::Full(6, 8), 5).Solve(Shape::Index(2, 3)));
    EXPECT_TRUE(PathSolver(Shape::Full(6, 8)).Solve(Shape::Index(2, 3)));
}

TEST(LineCheck, SeesWhatAPersonSeesAtAGlance) {
    struct Case {
        const char* what;
        Shape shape;
        std::vector<int> line; // the line's end last
        bool hopeless;
    };
    const Case cases[] = {
        {"one dead end is where the line may stop",
         Shape::Full(4, 2),
         {Shape::Index(0, 0), Shape::Index(1, 0)},
         false},
        {"cut in two", Shape::Full(4, 2), {Shape::Index(1, 0), Shape::Index(1, 1)}, true},
        {"two dead ends", Shape::Full(3, 3), {Shape::Index(1, 0), Shape::Index(1, 1)}, true},
        {"stuck", Shape::Full(4, 1), {Shape::Index(1, 0), Shape::Index(0, 0)}, true},
        {"all covered", Shape::Full(2, 1), {Shape::Index(0, 0), Shape::Index(1, 0)}, false},
    };
    for (const Case& c : cases) {
        Mask free = c.shape.Cells();
        for (int cell : c.line)
            free &= ~(Mask{1} << cell);
        EXPECT_EQ(LineCheck::LooksHopeless(free, c.line.back()), c.hopeless) << c.what;
    }
}

TEST(LineCheck, CountsColours) {
    const Shape square = Shape::Full(3, 3);
    const Mask dark = square.Dark();
    for (int cell : {Shape::Index(0, 0), Shape::Index(1, 0)})
        EXPECT_EQ(LineCheck::ColoursFit(square.Cells() & ~(Mask{1} << cell), cell, dark),
                  cell == Shape::Index(0, 0));
}

TEST(RandomPath, KeepsALineThatCoversTheShape) {
    const auto line = CandidateMaker::AnyLine(Holed);
    ASSERT_TRUE(line);
    RandomPath random(Holed, *line);
    Rng rng(7);
    std::set<int> ends;
    for (int round = 0; round < 20; ++round) {
        random.Shuffle(rng, 50);
        ASSERT_TRUE(Covers(Holed, random.Line()));
        ends.insert(random.Line().front());
    }
    EXPECT_GT(ends.size(), 5u) << "the ends wander over the shape";
}

TEST(CandidateMaker, FindsSomeLineOnlyWhereOneExists) {
    EXPECT_TRUE(CandidateMaker::AnyLine(Ring));
    // Two cells each with a single neighbour and a third one: three ends for one line.
    EXPECT_FALSE(CandidateMaker::AnyLine(Drawn({"#.#", "###", ".#."})));
}

} // namespace
