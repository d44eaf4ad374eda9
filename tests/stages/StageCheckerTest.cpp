/*
 * Feeds stage texts to the checker and compares the faults it reports, wording and order included.
 * A table of named cases drives one parameterised test, which expects a stage to be read only if
 * the fault list is empty. Two further tests cover sound texts: the numbers become a path in
 * order, and what a stage writes is read back as the same rows.
 */
#include "tools/stages/StageChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Stages;

namespace {

struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> faults;
};

// GoogleTest finds this overload by argument type and prints the stage text when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.text;
}

class StageCheckerFaults : public testing::TestWithParam<Case> {};

TEST_P(StageCheckerFaults, NamesEveryFault) {
    const auto result = StageChecker::Check(GetParam().text);
    EXPECT_EQ(result.Faults, GetParam().faults);
    EXPECT_EQ(result.Read.has_value(), GetParam().faults.empty());
}

// One mistake may give several faults: in NumberTooLarge the 5 exceeds the four cells and so
// leaves 4 missing. In Diagonal, 1-2 and 3-4 are vertical neighbours, so only the step from 2 to 3
// is named. The case names become part of the test names, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Files, StageCheckerFaults,
    testing::Values(
        Case{"Sound", "[[1,2],[4,3]]", {}}, Case{"SoundWithHole", "[[0,1],[3,2]]", {}},
        Case{"NotJson", "[[1,2],[4,3]", {"not JSON"}},
        Case{"NotAnArray", "{\"rows\":[]}", {"not an array of rows"}}, Case{"NoRows", "[]", {"no rows"}},
        Case{"RowNotIntegers", "[[1,2],[4,3.5]]", {"row 2 holds 3.5, not a 32-bit integer"}},
        Case{"EmptyRow", "[[1,2],[]]", {"row 1 has 2 entries, the bottom row 0"}},
        Case{"HugeNumber",
             "[[1,2],[4,18446744073709551615]]",
             {"row 2 holds 18446744073709551615, not a 32-bit integer"}},
        Case{"TooManyRows", "[[1],[2],[3],[4],[5],[6],[7],[8],[9]]", {"has 9 rows, at most 8 fit"}},
        Case{"TooWide", "[[1,2,3,4,5,6,7]]", {"row 1 has 7 entries, at most 6 fit"}},
        // The game reads the width from the bottom row, so a ragged grid is a fault.
        Case{"Ragged", "[[1,2,3],[5,4]]", {"row 1 has 3 entries, the bottom row 2"}},
        Case{"Negative", "[[1,2],[-1,3]]", {"row 2 column 1 holds -1"}},
        Case{"EmptyBorder", "[[0,0],[1,2]]", {"the top row holds no cell"}},
        Case{"EmptyColumn", "[[1,0],[2,0]]", {"the right column holds no cell"}},
        Case{"NumberTooLarge",
             "[[1,2],[5,3]]",
             {"row 2 column 1 holds 5, more than the 4 cells", "number 4 is missing"}},
        Case{"TwoStarts", "[[1,2],[1,3]]", {"number 1 appears more than once", "number 4 is missing"}},
        Case{"Diagonal", "[[1,3],[2,4]]", {"numbers 2 and 3 are not on neighbouring cells"}},
        Case{"Apart",
             "[[1,0,2]]",
             {"the cells are not one connected shape", "numbers 1 and 2 are not on neighbouring cells"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageChecker, ReadsRowsTopToBottomWithTheSolutionInOrder) {
    const auto result = StageChecker::Check("[[1,2],[4,3]]");
    ASSERT_TRUE(result.Read);
    const Stage& stage = *result.Read;
    EXPECT_EQ(stage.Start(), Shape::Index(0, 0)); // top left
    // Index takes the column first: 3 stands at column 1, row 1, and 4 at column 0, below the
    // start.
    EXPECT_EQ(stage.Path(), (std::vector<int>{Shape::Index(0, 0), Shape::Index(1, 0), Shape::Index(1, 1),
                                              Shape::Index(0, 1)}));
    EXPECT_EQ(stage.Rows(), (std::vector<std::vector<int>>{{1, 2}, {4, 3}}));
}

TEST(StageChecker, ReadsBackWhatAStageWrites) {
    const auto first = StageChecker::Check("[[0,1,2],[5,4,3],[6,7,0]]");
    ASSERT_TRUE(first.Read);
    const std::string text = first.Read->ToText();
    // Zeros are written back as well, so the empty corners keep their places.
    EXPECT_EQ(text, "[[ 0, 1, 2],\n [ 5, 4, 3],\n [ 6, 7, 0]]\n");
    const auto again = StageChecker::Check(text);
    ASSERT_TRUE(again.Read);
    EXPECT_EQ(again.Read->Rows(), first.Read->Rows());
}

} // namespace
