#include "StageFixtures.h"
#include "core/stagemaker/Stage.h"

#include <gtest/gtest.h>

using namespace Stages;

namespace {

TEST(Shape, KeyIsTheSameForEveryRotationAndMirrorImage) {
    const Shape l = Drawn({"#.", "#.", "##"});
    const Shape images[] = {Drawn({"##", "#.", "#."}), Drawn({".#", ".#", "##"}), Drawn({"###", "#.."}),
                            Drawn({"###", "..#"}), Drawn({"..#", "###"})};
    for (const Shape& image : images)
        EXPECT_EQ(image.Key(), l.Key()) << image.Picture();
    EXPECT_NE(Drawn({"##", "##", "#."}).Key(), l.Key());
}

TEST(Shape, StartCellIsPartOfTheKey) {
    const Shape rectangle = Shape::Full(3, 2);
    // Opposite corners look alike to a player; a corner and a middle cell do not.
    EXPECT_EQ(rectangle.Key(Shape::Index(0, 0)), rectangle.Key(Shape::Index(2, 1)));
    EXPECT_NE(rectangle.Key(Shape::Index(0, 0)), rectangle.Key(Shape::Index(1, 0)));
    EXPECT_NE(rectangle.Key(Shape::Index(0, 0)), rectangle.Key());
}

TEST(Shape, StageKeyIgnoresTheStoredSolution) {
    const Shape square = Shape::Full(2, 2);
    const Stage clockwise(square,
                          {Shape::Index(0, 0), Shape::Index(1, 0), Shape::Index(1, 1), Shape::Index(0, 1)});
    const Stage anticlockwise(
        square, {Shape::Index(0, 0), Shape::Index(0, 1), Shape::Index(1, 1), Shape::Index(1, 0)});
    EXPECT_EQ(clockwise.Key(), anticlockwise.Key());
}

TEST(Shape, CountsOnlyShutInPlacesAsHoles) {
    struct Case {
        Shape shape;
        int holes;
        bool tight;
    };
    const Case cases[] = {
        {Shape::Full(3, 3), 0, true},
        {Drawn({"###", "#.#", "###"}), 1, true},
        {Drawn({"#.#", "###", "###"}), 0, true},    // a notch in the top edge
        {Drawn({"####", "#..#", "####"}), 2, true}, // a bar-shaped hole
        {Drawn({"###", "#.#", "#.#"}), 0, true},    // open to the bottom edge
        {Drawn({"##.", "##.", "..."}), 0, false},   // empty border column and row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shape.HoleCount(), c.holes) << c.shape.Picture();
        EXPECT_EQ(c.shape.Tight(), c.tight) << c.shape.Picture();
    }
}

TEST(Shape, NeighboursNeverWrapAcrossRows) {
    const Shape wide = Shape::Full(6, 2);
    // The last cell of the top row and the first of the next row are not neighbours.
    EXPECT_EQ(Shape::Around(Shape::Bit(5, 0), wide.Cells()), Shape::Bit(4, 0) | Shape::Bit(5, 1));
    EXPECT_EQ(Shape::Around(Shape::Bit(0, 1), wide.Cells()), Shape::Bit(0, 0) | Shape::Bit(1, 1));
    EXPECT_FALSE(Drawn({"#.#"}).Connected());
    EXPECT_TRUE(Drawn({"#.", "##"}).Connected());
}

} // namespace
