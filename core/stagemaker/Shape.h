#pragma once

#include <cstdint>
#include <string>

namespace Stages {

// A set of grid places, one bit each: bit row * Stride + column, row 0 at the top.
using Mask = std::uint64_t;

// The outline of a stage: which places of a rectangle hold a cell. Eight bits per row leave
// two spare columns, so moving a set one column over never wraps into a real place.
class Shape {
public:
    static constexpr int Stride = 8;
    static constexpr int MaxColumns = 6;
    static constexpr int MaxRows = 8;
    static constexpr int SymmetryCount = 8;

    Shape() = default;
    Shape(int columns, int rows, Mask cells);
    static Shape Full(int columns, int rows);

    static constexpr int Index(int column, int row) { return row * Stride + column; }
    static constexpr Mask Bit(int column, int row) { return Mask{1} << Index(column, row); }
    static constexpr int ColumnOf(int index) { return index % Stride; }
    static constexpr int RowOf(int index) { return index / Stride; }

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    Mask Cells() const { return _cells; }
    Mask Area() const { return _area; }
    int CellCount() const;
    bool Has(int column, int row) const { return (_cells & Bit(column, row)) != 0; }

    // Places of `within` orthogonally next to a place of `set`.
    static Mask Around(Mask set, Mask within) {
        return ((set << 1) | (set >> 1) | (set << Stride) | (set >> Stride)) & within;
    }
    // Places of `within` reachable from `from` by orthogonal steps inside `within`.
    static Mask Reach(Mask from, Mask within);

    bool Connected() const;
    // Empty places of the rectangle that are shut in by cells (not open to its border).
    int HoleCount() const;
    // No empty border row or column: the rectangle is the shape's bounding box.
    bool Tight() const;
    // Black squares of a chessboard laid over the rectangle.
    Mask Dark() const;

    // Where a place lands under one of the eight rotations and mirror images; the image of a
    // symmetry with bit 0 set is transposed (rows become columns).
    int TransformIndex(int symmetry, int index) const;

    // The same text for outlines that are rotations or mirror images of each other; a marked
    // place (a start cell) is part of the key.
    std::string Key(int marked = -1) const;

    // Rows of '#' and '.', top to bottom, for messages and tests.
    std::string Picture() const;

private:
    int _columns = 0;
    int _rows = 0;
    Mask _cells = 0;
    Mask _area = 0;
};

} // namespace Stages
