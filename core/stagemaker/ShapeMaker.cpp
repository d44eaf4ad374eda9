#include "core/stagemaker/ShapeMaker.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace Stages {

namespace {

// Symmetry groups of the cut-outs, as sets of generators.
constexpr int MirrorAcross = 1; // left-right
constexpr int MirrorUpDown = 2;
constexpr int HalfTurn = 4;
constexpr int QuarterTurns = 8; // square rectangles only

// The generators as Shape::TransformIndex symmetries.
constexpr int FlipColumns = 2, FlipRows = 4, Turn = 1 | FlipRows;

Mask block(int column, int row, int width, int height) {
    Mask mask = 0;
    for (int r = row; r < row + height; ++r)
        for (int c = column; c < column + width; ++c)
            mask |= Shape::Bit(c, r);
    return mask;
}

Mask mapped(Mask set, const Shape& frame, int symmetry) {
    Mask out = 0;
    for (; set; set &= set - 1)
        out |= Mask{1} << frame.TransformIndex(symmetry, std::countr_zero(set));
    return out;
}

// A cell hanging on by one side looks like a loose end rather than a design (tiny shapes aside).
bool hasStub(Mask cells) {
    for (Mask m = cells; m; m &= m - 1)
        if (std::popcount(Shape::Around(m & -m, cells)) < 2) return true;
    return false;
}

} // namespace

std::optional<Shape> ShapeMaker::Make(int columns, int rows) {
    // A plain rectangle now and then; small rectangles take fewer cuts, or they look frayed.
    const int area = columns * rows;
    if (_rng.Chance(area <= 12 ? 0.3 : 0.12)) return carve(columns, rows, 0, false);
    return carve(columns, rows, _rng.Between(1, area <= 12 ? 1 : area <= 20 ? 2 : 3), false);
}

std::optional<Shape> ShapeMaker::MakeHoled(int columns, int rows) {
    return carve(columns, rows, _rng.Between(1, 3), true);
}

std::optional<Shape> ShapeMaker::carve(int columns, int rows, int cutCount, bool holesOnly) {
    const Shape full = Shape::Full(columns, rows);
    Mask cells = full.Cells();
    const int group = pickGroup(columns, rows);
    // Without a symmetry one cut-out at most, or the outline looks like noise.
    if (group == 0) cutCount = std::min(cutCount, 1);
    for (int i = 0; i < cutCount; ++i) {
        Cut cut = Cut::Hole;
        if (!holesOnly) {
            const int roll = _rng.Below(10);
            cut = roll < 3 ? Cut::Corner : roll < 6 ? Cut::Notch : Cut::Hole;
        }
        cells &= ~images(piece(cut, columns, rows), columns, rows, group);
    }
    const Shape shape(columns, rows, cells);
    if (shape.CellCount() < 4 || shape.CellCount() < LeastFill * columns * rows) return std::nullopt;
    if (!shape.Tight() || !shape.Connected() || (columns * rows > 9 && hasStub(cells))) return std::nullopt;
    const int empty = columns * rows - shape.CellCount();
    if (holesOnly && (empty == 0 || shape.HoleCount() != empty)) return std::nullopt;
    // A covering line alternates chessboard colours, so the colours may differ by one at most.
    const int dark = std::popcount(cells & shape.Dark());
    if (std::abs(2 * dark - shape.CellCount()) > 1) return std::nullopt;
    return shape;
}

Mask ShapeMaker::piece(Cut cut, int columns, int rows) {
    switch (cut) {
    case Cut::Corner:
        return block(0, 0, _rng.Between(1, std::max(1, columns / 3)), _rng.Between(1, std::max(1, rows / 3)));
    case Cut::Notch: {
        // Into the top edge or the left edge, away from the corners.
        const bool top = _rng.Chance(0.5);
        const int along = top ? columns : rows;
        if (along < 3) return 0;
        const int length = _rng.Between(1, std::min(2, along - 2));
        const int at = _rng.Between(1, along - 1 - length);
        const int depth = _rng.Between(1, std::max(1, (top ? rows : columns) / 4));
        return top ? block(at, 0, length, depth) : block(0, at, depth, length);
    }
    case Cut::Hole: {
        // Mostly single cells and bars; a square hole now and then.
        if (columns < 3 || rows < 3) return 0;
        const int roll = _rng.Below(8);
        const int width = std::min(columns - 2, roll >= 3 && roll < 5 ? 2 : roll == 7 ? 2 : 1);
        const int height = std::min(rows - 2, roll >= 5 ? 2 : 1);
        return block(_rng.Between(1, columns - 1 - width), _rng.Between(1, rows - 1 - height), width, height);
    }
    }
    return 0;
}

Mask ShapeMaker::images(Mask set, int columns, int rows, int group) {
    const Shape frame = Shape::Full(columns, rows);
    Mask all = set;
    if (group & MirrorAcross) all |= mapped(all, frame, FlipColumns);
    if (group & MirrorUpDown) all |= mapped(all, frame, FlipRows);
    if (group & HalfTurn) all |= mapped(all, frame, FlipColumns | FlipRows);
    if (group & QuarterTurns)
        for (int turn = 0; turn < 3; ++turn)
            all |= mapped(all, frame, Turn);
    return all;
}

int ShapeMaker::pickGroup(int columns, int rows) {
    const int roll = _rng.Below(columns == rows ? 12 : 10);
    if (roll < 3) return MirrorAcross;
    if (roll < 5) return MirrorUpDown;
    if (roll < 7) return MirrorAcross | MirrorUpDown;
    if (roll < 9) return HalfTurn;
    if (roll < 10) return 0; // a single cut-out: an L, a notched edge
    return roll < 11 ? QuarterTurns : QuarterTurns | MirrorAcross;
}

} // namespace Stages
