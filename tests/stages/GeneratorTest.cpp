/*
 * Runs the random makers from fixed seeds and checks what must hold for whatever they produce,
 * then checks the curve that gives difficulty and size by address. A shape maker may return
 * nothing for a request, so the loops skip those tries. Draws advance the random source, so a
 * change in their number or order gives other shapes under the same seed.
 */
#include "core/stagemaker/CandidateMaker.h"
#include "core/stagemaker/DifficultyCurve.h"
#include "core/stagemaker/ShapeMaker.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>

using namespace Stages;

namespace {

// True if a turn or mirror image maps the cells onto themselves. Symmetry 0 is left out: it
// changes nothing, so every shape would pass.
bool symmetric(const Shape& shape) {
    const Shape frame = Shape::Full(shape.Columns(), shape.Rows());
    for (int symmetry = 1; symmetry < Shape::SymmetryCount; ++symmetry) {
        // Odd symmetries swap columns and rows, which only a square grid survives.
        if ((symmetry & 1) && shape.Columns() != shape.Rows()) continue;
        Mask image = 0;
        for (Mask m = shape.Cells(); m; m &= m - 1)
            image |= Mask{1} << frame.TransformIndex(symmetry, std::countr_zero(m));
        if (image == shape.Cells()) return true;
    }
    return false;
}

TEST(ShapeMaker, MakesTidyOutlinesALineCanCover) {
    Rng rng(11);
    ShapeMaker maker(rng);
    int made = 0, symmetricCount = 0;
    for (int i = 0; i < 400; ++i) {
        const int columns = rng.Between(2, Shape::MaxColumns), rows = rng.Between(2, Shape::MaxRows);
        const auto shape = maker.Make(columns, rows);
        if (!shape) continue;
        ++made;
        symmetricCount += symmetric(*shape);
        EXPECT_TRUE(shape->Tight() && shape->Connected()) << shape->Picture();
        EXPECT_GE(shape->CellCount(), ShapeMaker::LeastFill * columns * rows) << shape->Picture();
        const int dark = std::popcount(shape->Cells() & shape->Dark());
        // A line alternates between dark and light cells, so their counts may differ by one at
        // most: 5 dark of 9 gives |10 - 9| = 1, while 5 dark of 8 gives 2 and rules a line out.
        EXPECT_LE(std::abs(2 * dark - shape->CellCount()), 1) << shape->Picture();
    }
    EXPECT_GT(made, 100);
    // Only the single cut-out shapes (an L, one notch) may be lopsided.
    EXPECT_GT(symmetricCount, made * 3 / 4);
}

TEST(ShapeMaker, HoledGridsKeepTheirBorderWhole) {
    Rng rng(5);
    ShapeMaker maker(rng);
    for (int i = 0; i < 100; ++i) {
        const auto shape = maker.MakeHoled(Shape::MaxColumns, Shape::MaxRows);
        if (!shape) continue;
        const int empty = Shape::MaxColumns * Shape::MaxRows - shape->CellCount();
        EXPECT_GT(empty, 0);
        // Holes are counted by the cell and a gap open to the edge does not count, so equality
        // means that each missing cell is shut in.
        EXPECT_EQ(shape->HoleCount(), empty) << shape->Picture();
    }
}

TEST(CandidateMaker, SameSeedSameCandidates) {
    for (StageAddress address : {StageAddress{0, 1, 5}, StageAddress{3, 5, 100}}) {
        Rng first(42), second(42);
        const auto a = CandidateMaker::Make(address, first), b = CandidateMaker::Make(address, second);
        ASSERT_EQ(a.size(), b.size());
        // Without this, two empty lists would pass as equal.
        ASSERT_FALSE(a.empty());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].Made.ToText(), b[i].Made.ToText());
            EXPECT_EQ(a[i].Score.Difficulty, b[i].Score.Difficulty);
        }
    }
}

TEST(CandidateMaker, ClosingStagesAreFullGridsWithHoles) {
    Rng rng(3);
    for (const Candidate& c : CandidateMaker::Make(StageAddress{3, 5, 100}, rng)) {
        const Shape& shape = c.Made.Outline();
        EXPECT_EQ(shape.Columns(), Shape::MaxColumns);
        EXPECT_EQ(shape.Rows(), Shape::MaxRows);
        EXPECT_GT(shape.HoleCount(), 0);
    }
}

TEST(DifficultyCurve, ClimbsWithinLevelsAndModesOpenHigher) {
    for (int mode = 0; mode < StageAddress::ModeCount; ++mode)
        for (int level = 1; level <= StageAddress::LevelCount; ++level) {
            const StageAddress first{mode, level, 1}, last{mode, level, StageAddress::StageCount};
            EXPECT_LT(DifficultyCurve::Difficulty(first), DifficultyCurve::Difficulty(last));
            EXPECT_LT(DifficultyCurve::Cells(first), DifficultyCurve::Cells(last));
            // Only the opening stages of neighbouring modes are compared; a mode may open easier
            // than the one before it ended.
            if (mode > 0 && level == 1) {
                EXPECT_GT(DifficultyCurve::Difficulty(first), DifficultyCurve::Difficulty({mode - 1, 1, 1}));
            }
        }
    EXPECT_NEAR(DifficultyCurve::Cells({0, 1, 1}), 4, 1e-9);
    EXPECT_TRUE(DifficultyCurve::WantsHoledFullGrid({3, 5, 100}));
    EXPECT_FALSE(DifficultyCurve::WantsHoledFullGrid({2, 5, 100}));
}

} // namespace
