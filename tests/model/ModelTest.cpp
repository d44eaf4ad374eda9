// The puzzle's rules on the pure model: no App, no scene, no sound device.

#include "core/model/Line.h"
#include "core/model/Stage.h"
#include "core/model/StageFile.h"
#include "core/model/StageLoadError.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>

namespace {

using Core::GridPoint;
using Core::Line;
using Core::Side;
using Kind = Line::Change::Kind;
using Piece = Line::Piece;

// A line started at the first place and touched at the others in turn, on a stage of `count`.
Line drawn(std::initializer_list<GridPoint> places, int count = 9) {
    Line line;
    // The list must hold at least one place, since the first is read unconditionally. The results
    // of the touches are dropped, so a place the line refuses is silently left out of it.
    auto it = places.begin();
    line.Start(*it);
    for (++it; it != places.end(); ++it)
        line.Touch(*it, count, false);
    return line;
}

TEST(Line, ExtendsOnlyToAFreeOrthogonalNeighbourOfItsEnd) {
    const Line start = drawn({{0, 0}, {1, 0}});
    struct Case {
        GridPoint touched;
        Kind kind;
    };
    const Case cases[] = {
        {{1, 1}, Kind::Extended}, {{2, 0}, Kind::Extended}, {{2, 1}, Kind::None}, // diagonal
        {{0, 1}, Kind::None},    // beside the start, not the end
        {{3, 0}, Kind::None},    // two steps away
        {{1, -1}, Kind::None},   // below row 0: no grid has it
        {{1, 0}, Kind::CutBack}, // the end itself
    };
    // Each case touches its own copy, so a line extended by one case does not move the end for the
    // next.
    for (const Case& c : cases) {
        Line line = start;
        const auto change = line.Touch(c.touched, 9, false);
        EXPECT_EQ(change.kind, c.kind) << c.touched.x << "," << c.touched.y;
        // Touching the end is reported as a cut, yet it removes nothing, so the size stays 2 just
        // as for a refused touch.
        EXPECT_EQ(line.Size(), c.kind == Kind::Extended ? 3 : 2);
    }
    // A place below row 0 is an error when starting a line, while the touch at (1,-1) above is
    // merely ignored.
    EXPECT_THROW(Line().Start({0, -1}), std::invalid_argument) << "no grid has a place below row 0";
}

TEST(Line, ATouchOnTheLineCutsItBackToThatCellAndCountsWhatWent) {
    Line line = drawn({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}});
    // The touched cell is the second of five, so the two up to it stay and the three after it go.
    const auto change = line.Touch({1, 0}, 9, false);
    EXPECT_EQ(change.kind, Kind::CutBack);
    EXPECT_EQ(change.removed, 3);
    EXPECT_EQ(line.Cells(), (std::vector<GridPoint>{{0, 0}, {1, 0}}));
    EXPECT_EQ(change.drawLineSound, 5) << "the sound of the length before the cut";

    EXPECT_FALSE(line.Contains({2, 0}));
    // This also makes the line three cells long again, which gives the cut to the start below
    // something to remove.
    EXPECT_EQ(line.Touch({2, 0}, 9, false).kind, Kind::Extended) << "a cell cut off is free again";

    line.Touch({0, 0}, 9, false);
    EXPECT_EQ(line.Cells(), (std::vector<GridPoint>{{0, 0}})) << "the start stays";
    EXPECT_TRUE(line.Contains({0, 0}));
    EXPECT_FALSE(line.Contains({1, 0}));
}

TEST(Line, DrawSoundsClimbButNotOnTheLastCellInHintModeOrOnALoneStart) {
    Line line;
    line.Start({0, 0});
    EXPECT_EQ(line.Touch({0, 0}, 3, false).drawLineSound, std::nullopt) << "a one-cell line";
    // The number is the line's length before the touch: 1 here, as it was 5 for the cut of a
    // five-cell line in the test above.
    EXPECT_EQ(line.Touch({1, 0}, 3, false).drawLineSound, 1);
    // With a count of 3 the third cell completes the line, so the touch extends it but names no
    // sound.
    const auto last = line.Touch({2, 0}, 3, false);
    EXPECT_EQ(last.kind, Kind::Extended);
    EXPECT_EQ(last.drawLineSound, std::nullopt) << "the completing cell";
    EXPECT_TRUE(line.IsComplete(3));
    // Both touches shorten the line, from three cells to two and then to one. The size checked
    // afterwards shows that hint mode silences a cut without preventing it.
    for (GridPoint at : {GridPoint{1, 0}, GridPoint{0, 0}})
        EXPECT_EQ(line.Touch(at, 3, true).drawLineSound, std::nullopt) << "hint mode";
    EXPECT_EQ(line.Size(), 1);
}

TEST(Line, EachCellShowsThePieceOfTheSidesItJoinsAndABridgeTowardTheNext) {
    // Up, right, down, right again: a half, corners, a straight and a half at the end.
    const Line line = drawn({{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}});
    // Each row gives the side toward the previous cell, the piece with its angle, and the side
    // toward the next cell. The first and last cells share one piece, a half at 0, because each
    // joins only its top side: one leaves through it, the other is entered through it.
    const Line::Look looks[] = {
        {Side::None, {Piece::Kind::Half, 0}, Side::Top},
        {Side::Bottom, {Piece::Kind::Corner, 270}, Side::Right},
        {Side::Left, {Piece::Kind::Straight, 90}, Side::Right},
        {Side::Left, {Piece::Kind::Corner, 180}, Side::Bottom},
        {Side::Top, {Piece::Kind::Half, 0}, Side::None},
    };
    for (int i = 0; i < line.Size(); ++i)
        EXPECT_EQ(line.LookAt(i), looks[i]) << "cell " << i;
    EXPECT_EQ(drawn({{0, 0}}).LookAt(0), Line::Look{}) << "a lone start shows no piece";
}

// Angles turn counter-clockwise. A half at 0 reaches the top, at 90 the left, at 180 the bottom
// and at 270 the right; a corner at 0 joins top and right, so at 90 it joins left and top.
// Direction does not matter for that corner, which is listed both ways, and a way that leaves by
// the side it entered has no piece.
TEST(Line, EveryWayThroughACellHasItsOnePiece) {
    struct Case {
        Side in, out;
        Piece piece;
    };
    const Case cases[] = {
        {Side::None, Side::Bottom, {Piece::Kind::Half, 180}},
        {Side::None, Side::Left, {Piece::Kind::Half, 90}},
        {Side::None, Side::Top, {Piece::Kind::Half, 0}},
        {Side::None, Side::Right, {Piece::Kind::Half, 270}},
        {Side::Top, Side::Bottom, {Piece::Kind::Straight, 0}},
        {Side::Top, Side::Left, {Piece::Kind::Corner, 90}},
        {Side::Top, Side::Right, {Piece::Kind::Corner, 0}},
        {Side::Right, Side::Bottom, {Piece::Kind::Corner, 270}},
        {Side::Right, Side::Left, {Piece::Kind::Straight, 90}},
        {Side::Bottom, Side::Left, {Piece::Kind::Corner, 180}},
        {Side::Left, Side::Top, {Piece::Kind::Corner, 90}},
        {Side::Top, Side::Top, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Line::Route(c.in, c.out), c.piece) << int(c.in) << "->" << int(c.out);
}

TEST(StageFile, ReadsRowsBottomFirstWithHolesAndTheStartCell) {
    // The last row in the text is row 0 of the grid, so [4,3] lies at the bottom and the 1 of the
    // first row is at (0,1), where the line starts.
    const Core::Stage stage = Core::StageFile::Read("[[1,2],[4,3]]", "test");
    EXPECT_EQ(stage.Width(), 2);
    EXPECT_EQ(stage.Height(), 2);
    EXPECT_EQ(stage.CountPanel(), 4);
    EXPECT_EQ(stage.Start(), (GridPoint{0, 1}));
    using Cell = Core::Stage::Cell;
    EXPECT_EQ(stage.Cells(), (std::vector<Cell>{{{0, 0}, 4}, {{1, 0}, 3}, {{0, 1}, 1}, {{1, 1}, 2}}))
        << "placing order: row 0 upwards, each row left to right";
    EXPECT_EQ(stage.CellNumbered(4), (GridPoint{0, 0}));

    // Rows may differ in length: the upper one reaches column 2 although the width is 2. The
    // numbers may also skip: four cells hold 1, 2, 3 and 5, and the stage is still read.
    const Core::Stage holes = Core::StageFile::Read("[[0,1,5],[3,2]]", "test");
    EXPECT_EQ(holes.CountPanel(), 4);
    EXPECT_EQ(holes.Width(), 2) << "the bottom row's length";
    EXPECT_EQ(holes.Cells(), (std::vector<Cell>{{{0, 0}, 3}, {{1, 0}, 2}, {{1, 1}, 1}, {{2, 1}, 5}}))
        << "no cell where a row holds 0";
}

TEST(StageFile, RefusesFilesBeyondItsBoundsWithShortMessages) {
    std::string tooWide = "[[1";
    // Counting from 2 after the leading 1 gives 65 cells in the row, one more than the widest
    // stage read at the end of this test.
    for (int i = 2; i <= 65; ++i)
        tooWide += "," + std::to_string(i);
    tooWide += "]]";
    std::string tooTall = "[[1]";
    for (int i = 2; i <= 65; ++i)
        tooTall += ",[0]";
    tooTall += "]";
    // The entry padded with spaces would be a harmless one-cell stage if it were shorter, so only
    // its size can get it refused.
    const std::string cases[] = {
        "[[1, 2, 1e400]]",                                          // beyond a double
        std::string(100000, '[') + std::string(100000, ']'),        // nesting
        tooWide,                                                    //
        tooTall,                                                    //
        "[[1]" + std::string(Core::StageFile::MaxBytes, ' ') + "]", // size alone
        "[[1, [" + std::string(3000, '7') + "]]]",                  // a long subtree in a row
    };
    for (const std::string& text : cases) {
        // Some of these texts are many thousands of characters long, so a failure shows only the
        // first 40.
        SCOPED_TRACE(text.substr(0, 40));
        try {
            Core::StageFile::Read(text, "Levels/Test");
            ADD_FAILURE() << "was read";
        } catch (const Core::StageLoadError& e) {
            EXPECT_EQ(e.resource(), "Levels/Test");
            // The message has to stay short even for the entry with 3000 digits, so it cannot
            // repeat the offending text in full.
            EXPECT_LT(std::string(e.what()).size(), 300u) << e.what();
        }
    }
    // The largest stage a file may describe is still read.
    std::string largest = "[";
    for (int row = 0; row < 64; ++row) {
        largest += row ? ",[" : "[";
        // Only the first cell of the first row holds a number; the rest are holes. The bottom row
        // is therefore all zeros, and the width of 64 expected below shows that holes count toward
        // it.
        for (int column = 0; column < 64; ++column)
            largest += (column ? "," : "") + std::to_string(row == 0 && column == 0 ? 1 : 0);
        largest += "]";
    }
    largest += "]";
    EXPECT_EQ(Core::StageFile::Read(largest, "Levels/Test").Width(), 64);
}

TEST(StageFile, RefusesWhatCannotBePlayedNamingTheSource) {
    // In turn: no text, an unclosed array, an object, a row that is not an array, a string, a
    // fraction, 2 to the power of 32, no rows at all, and a stage without the cell numbered 1 to
    // start from.
    for (const char* text :
         {"", "[[1,2]", "{}", "[1,2]", "[[1,\"2\"]]", "[[1,2.5]]", "[[1,4294967296]]", "[]", "[[2,3]]"}) {
        try {
            Core::StageFile::Read(text, "Levels/Test");
            ADD_FAILURE() << text << " was read";
        } catch (const Core::StageLoadError& e) {
            EXPECT_EQ(e.resource(), "Levels/Test") << text;
        }
    }
}

} // namespace
