/*
 * Rates drawn and full shapes from a given start cell and checks that a rating repeats exactly,
 * rises along a ladder of harder stages, and comes down to a plain formula where the line has no
 * real choices. Only the last test pins exact values; the ladder fixes nothing but the order.
 */
#include "core/stagemaker/DifficultyRater.h"
#include "StageFixtures.h"

#include <gtest/gtest.h>

using namespace Stages;

namespace {

TEST(DifficultyRater, GivesAStageTheSameRatingEveryTime) {
    const Shape shape = Drawn({"######", "#.####", "######", "####.#", "######"});
    const Rating first = DifficultyRater::Rate(shape, Shape::Index(0, 0));
    const Rating again = DifficultyRater::Rate(shape, Shape::Index(0, 0));
    EXPECT_EQ(first.Difficulty, again.Difficulty);
    EXPECT_EQ(first.Wasted, again.Wasted);
}

TEST(DifficultyRater, RatesByWhatTheStageDemands) {
    // This shape has 40 cells against the full grid's 48 and must still rate higher, so size alone
    // cannot decide a rating.
    const Shape holed =
        Drawn({"######", "##..##", "######", "#.##.#", "#.##.#", "######", "##..##", "######"});
    struct Case {
        const char* what;
        Shape shape;
        int start;
    };
    // Each stage asks more of a person than the one before; the ratings must say so.
    const Case rising[] = {
        {"2 x 2", Shape::Full(2, 2), Shape::Index(0, 0)},
        {"3 x 3 from a corner", Shape::Full(3, 3), Shape::Index(0, 0)},
        {"6 x 8 from a corner", Shape::Full(6, 8), Shape::Index(0, 0)},
        {"holes, from a corner", holed, Shape::Index(0, 0)},
        {"holes, from the middle", holed, Shape::Index(2, 3)},
    };
    double before = -1;
    for (const Case& c : rising) {
        const Rating rating = DifficultyRater::Rate(c.shape, c.start);
        EXPECT_GT(rating.Difficulty, before) << c.what;
        before = rating.Difficulty;
    }
}

TEST(DifficultyRater, ForcedStagesWasteNothing) {
    // Around a ring every move is forced once the first is made.
    const Shape ring = Drawn({"####", "#..#", "#..#", "####"});
    const Rating rating = DifficultyRater::Rate(ring, Shape::Index(0, 0));
    EXPECT_EQ(rating.Wasted, 0);
    // The one decision is which way round to leave the corner.
    EXPECT_EQ(rating.Decisions, 1);
    // The ring has 12 cells, so the expected rating is 1 + 1.2 = 2.2.
    EXPECT_DOUBLE_EQ(rating.Difficulty, 1 + 0.1 * ring.CellCount());
}

} // namespace
