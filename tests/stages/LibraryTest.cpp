/*
 * Follows a stage library from names to verdict: addresses become file names, a folder of stages
 * is saved and loaded, and the checker lists the faults of its files and of the difficulty curve.
 * The curve tests need no files, as they hand the checker invented measurements indexed by
 * ordinal. Fault texts are compared word for word and often by position, so a reworded message or
 * a new order of checks fails here.
 */
#include "StageFixtures.h"
#include "core/stagemaker/PathSolver.h"
#include "tests/TestFolder.h"
#include "tools/stages/LevelClimb.h"
#include "tools/stages/LibraryChecker.h"
#include "tools/stages/StageLibrary.h"
#include "tools/stages/StageStatistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Stages;

namespace {

TEST(StageAddress, NamesFilesAsTheGameLooksThemUp) {
    EXPECT_EQ((StageAddress{2, 3, 42}).Name(), "Professional_3_42");
    EXPECT_EQ((StageAddress{3, 5, 100}).Name(), "Master_5_100");
    for (int ordinal : {0, 1, 99, 100, 1234, StageAddress::Total - 1}) {
        const StageAddress address = StageAddress::FromOrdinal(ordinal);
        EXPECT_EQ(address.Ordinal(), ordinal);
        const auto parsed = StageAddress::Parse(address.Name());
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Ordinal(), ordinal);
    }
    for (const char* name :
         {"Beginner_0_1", "Beginner_6_1", "Beginner_1_0", "Beginner_1_101", "Beginner_1_07", "Beginners_1_1",
          "Master_5", "Master_5_1.json", "Expert_+1_1", ""})
        EXPECT_FALSE(StageAddress::Parse(name)) << name;
}

class StageFolder : public testing::Test {
protected:
    void SetUp() override { folder = FreshTestFolder("zorvanta-stages"); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    // The start must have a covering line, since Solve gives no value otherwise; a corner of a
    // full 2 x 2 or 3 x 3 grid has one.
    static Candidate candidate(const Shape& shape, int start) {
        const Stage stage(shape, *PathSolver(shape).Solve(start));
        return {stage, DifficultyRater::Rate(shape, start), stage.Key(), shape.Key()};
    }

    std::filesystem::path folder;
};

TEST_F(StageFolder, SavesAndLoadsStagesUnderTheirAddresses) {
    const std::vector<Candidate> stages{candidate(Shape::Full(2, 2), 0), candidate(Shape::Full(3, 3), 0)};
    StageLibrary::Save(folder, stages);
    write("notes.txt", "[[1]]");
    const auto files = StageLibrary::Load(folder, 2);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].Name, "Beginner_1_1");
    EXPECT_EQ(files[1].Name, "Beginner_1_2");
    ASSERT_TRUE(files[1].Read);
    EXPECT_EQ(files[1].Read->Rows(), stages[1].Made.Rows());
    EXPECT_EQ(files[1].Score.Difficulty, stages[1].Score.Difficulty);
    // A file with a foreign name is not dropped but returned after the stages, carrying its fault.
    EXPECT_EQ(files[2].Faults, std::vector<std::string>{"not a stage name (Mode_level_number)"});
}

TEST_F(StageFolder, ReportsEveryFaultWithItsFile) {
    write("Beginner_1_1", "[[1,2],[4,3]]");
    write("Beginner_1_2", "[[1,2],[3,4]]"); // 2 and 3 are diagonal
    write("Beginner_1_3", "[[4,1],[3,2]]"); // the first stage turned a quarter
    const auto faults = LibraryChecker::Check(StageLibrary::Load(folder, 1));
    // Two faulty files come first, then one entry for each address without a file; three of the
    // Total have one.
    ASSERT_EQ(faults.size(), 2u + StageAddress::Total - 3);
    EXPECT_EQ(faults[0], "Beginner_1_2: numbers 2 and 3 are not on neighbouring cells");
    EXPECT_EQ(faults[1], "Beginner_1_3: the same stage as Beginner_1_1, turned or mirrored");
    EXPECT_EQ(faults[2], "Beginner_1_4: missing");
    EXPECT_EQ(faults.back(), "Master_5_100: missing");
}

TEST(StageFolderLoad, AMissingFolderIsAnError) {
    EXPECT_THROW(StageLibrary::Load("/nonexistent/stages", 1), std::runtime_error);
}

// Stages by ordinal: each level climbs from `base` by `rise`, levels and modes step up; the
// search effort follows the rating, the rater is sure of it to within 0.05 (under the least
// difference a rating tells apart, 0.1).
std::vector<LevelClimb::Measured> curve(double modeStep, double levelStep, double rise) {
    std::vector<LevelClimb::Measured> stages(StageAddress::Total);
    for (int ordinal = 0; ordinal < StageAddress::Total; ++ordinal) {
        const StageAddress a = StageAddress::FromOrdinal(ordinal);
        // Number runs from 1 to 100, so the last term runs from 0 to rise: with curve(1.5, 1, 1),
        // Expert_3 goes from 4.5 to 5.5.
        const double difficulty =
            1 + modeStep * a.Mode + levelStep * (a.Level - 1) + rise * (a.Number - 1) / 99.0;
        stages[ordinal] = {difficulty, 0.05, 10 * difficulty};
    }
    return stages;
}

TEST(LibraryChecker, AcceptsARisingCurveAndNamesTheLevelsThatDoNot) {
    EXPECT_TRUE(LibraryChecker::CheckCurve(curve(1.5, 1, 1)).empty());

    auto flatLevel = curve(1.5, 1, 1);
    // 5 is the median this level had before, so it still lies between Expert_2 (4.0) and Expert_4
    // (6.0) and only the climb inside the level fails. The efforts keep rising, so they add no
    // fault.
    for (int n = 1; n <= 100; ++n)
        flatLevel[StageAddress{1, 3, n}.Ordinal()].Difficulty = 5;
    EXPECT_EQ(
        LibraryChecker::CheckCurve(flatLevel),
        (std::vector<std::string>{
            "Expert_3: the rating climbs with rho 0.00, under 0.80",
            "Expert_3: the last 20 stages (median difficulty 5.0) are not harder than the first (5.0)"}));

    const auto sameStart = curve(0, 1, 1); // every mode opens where the one before opened
    const auto faults = LibraryChecker::CheckCurve(sameStart);
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_EQ(faults[0], "Expert_1: opens at median difficulty 1.1, not above Beginner_1's 1.1");
    // Level 5 runs from 5 to 6 in every mode here. Its last 20 stages have the median 5 + 89.5 /
    // 99, about 5.9, so Master_5 only ties with the others.
    EXPECT_EQ(faults[2],
              "Master_5: the last 20 stages (median difficulty 5.9) are not the hardest of the game (5.9)");

    const auto fallingLevels = curve(1.5, -0.5, 1);
    EXPECT_EQ(LibraryChecker::CheckCurve(fallingLevels).front(),
              "Beginner_2: median difficulty 1.0 is not above level 1's 1.5");
}

TEST(LibraryChecker, HoldsEveryLevelToItsClimbOnBothMeasures) {
    auto dropped = curve(1.5, 1, 1);
    // Within the rater's noise of the stages before: no drop; beyond it: a drop.
    dropped[StageAddress{0, 2, 30}.Ordinal()].Difficulty -= 0.04;
    // Stage 50 falls from 4.49 to 3.99. The median of 4.4 is that of the latest stages before it,
    // as all 49 would give 4 + 24 / 99 = 4.2. The gap of about 0.44 is 4.4 times 0.1, not times
    // the 0.05 given: the least difference a rating tells apart is the floor.
    dropped[StageAddress{0, 4, 50}.Ordinal()].Difficulty -= 0.5;
    EXPECT_EQ(
        LibraryChecker::CheckCurve(dropped),
        std::vector<std::string>{"Beginner_4_50: 4.4 times the rater's noise easier than the median of the "
                                 "stages before it (4.4)"});

    auto unsearched = curve(1.5, 1, 1);
    // Only the effort is turned round, from 99 down to 0, while the ratings still rise, so the one
    // fault shows that effort is judged by itself.
    for (int n = 1; n <= 100; ++n)
        unsearched[StageAddress{2, 1, n}.Ordinal()].Effort = 100 - n;
    EXPECT_EQ(
        LibraryChecker::CheckCurve(unsearched),
        std::vector<std::string>{"Professional_1: the search effort climbs with rho -1.00, under 0.80"});
}

TEST(LevelClimb, RanksWithTiesAndFindsTheWorstDrop) {
    EXPECT_DOUBLE_EQ(LevelClimb::Rho({1, 2, 3, 4}), 1);
    EXPECT_DOUBLE_EQ(LevelClimb::Rho({4, 3, 2, 1}), -1);
    EXPECT_DOUBLE_EQ(LevelClimb::Rho({1, 1, 1}), 0);
    // Ties share their mean rank: 1, 2.5, 2.5, 4 against 1, 2, 3, 4 gives 4.5 / sqrt(4.5 * 5) =
    // 0.9487.
    EXPECT_NEAR(LevelClimb::Rho({1, 2, 2, 3}), 0.9487, 1e-4);

    const LevelClimb climb({{1, 0.1, 1}, {2, 0.1, 2}, {3, 0.1, 3}, {1.5, 0.2, 4}, {1.7, 0.5, 5}});
    // A stage below the median of those before it is listed even when the drop is within its
    // noise; DropsBeyondNoise leaves such a stage out, here the fifth with 0.05 / 0.5 = 0.1.
    ASSERT_EQ(climb.Drops().size(), 2u);
    EXPECT_EQ(climb.Drops()[0].Number, 4); // 0.5 under the median 2 of 1, 2, 3: 2.5 noise
    EXPECT_DOUBLE_EQ(climb.Drops()[0].Below, 2.5);
    EXPECT_EQ(climb.Drops()[1].Number, 5); // 0.05 under the median 1.75: within its noise
    EXPECT_EQ(climb.DropsBeyondNoise(), 1);
}

TEST(StageStatistics, MedianAndTable) {
    EXPECT_EQ(StageStatistics::Median({3, 1, 2}), 2);
    EXPECT_EQ(StageStatistics::Median({4, 1, 3, 2}), 2.5);
    EXPECT_EQ(StageStatistics::Median({}), 0);

    StageFile holed, plain;
    holed.Name = "Expert_2_1";
    holed.Address = StageAddress::Parse(holed.Name);
    holed.Read = Stage(Drawn({"###", "#.#", "###"}), *PathSolver(Drawn({"###", "#.#", "###"})).Solve(0));
    holed.Score.Difficulty = 3;
    plain = holed;
    plain.Name = "Expert_2_100";
    plain.Address = StageAddress::Parse(plain.Name);
    plain.Read = Stage(Shape::Full(2, 2), *PathSolver(Shape::Full(2, 2)).Solve(0));
    plain.Score.Difficulty = 5;
    const std::string table = StageStatistics::Table({holed, plain});
    // The row holds the number of stages, then medians with their ranges: 6 cells from 4 and 8,
    // 0.5 holes from 0 and 1, difficulty 4.0 from 3 and 5. The column spacing must match too.
    EXPECT_NE(table.find("Expert_2              2 6 (4-8)       0.5 (0-1)    4.0 (3.0-5.0)"),
              std::string::npos)
        << table;
}

} // namespace
