/*
 * Answers questions about an outline with shifts and bit counts on one 64-bit set. Flood filling
 * is the shared tool: connectedness floods the cells from one of them, and hole counting floods
 * the empty places from the border. The rotations and mirror images meet in one index mapping,
 * which the text key runs through to find a form common to all of them.
 */
#include "core/stagemaker/Shape.h"

#include <bit>
#include <stdexcept>

namespace Stages {

Shape::Shape(int columns, int rows, Mask cells) : _columns(columns), _rows(rows) {
    if (columns < 1 || columns > MaxColumns || rows < 1 || rows > MaxRows)
        throw std::invalid_argument("a shape has 1 to 6 columns and 1 to 8 rows");
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            _area |= Bit(c, r);
    // Bits outside the rectangle are dropped here, which is why Full can pass a mask of all ones.
    _cells = cells & _area;
}

Shape Shape::Full(int columns, int rows) {
    return Shape(columns, rows, ~Mask{0});
}

int Shape::CellCount() const {
    return std::popcount(_cells);
}

// Each round adds the neighbours of what is reached so far, until a round adds nothing. Starting
// places outside `within` are dropped first, so a start wholly outside gives an empty set.
Mask Shape::Reach(Mask from, Mask within) {
    Mask reached = from & within;
    for (;;) {
        Mask grown = reached | Around(reached, within);
        if (grown == reached) return reached;
        reached = grown;
    }
}

bool Shape::Connected() const {
    if (_cells == 0) return false;
    // The and with the negated value keeps just the lowest set bit, one cell to flood from.
    return Reach(_cells & -_cells, _cells) == _cells;
}

int Shape::HoleCount() const {
    Mask border = 0;
    for (int c = 0; c < _columns; ++c)
        border |= Bit(c, 0) | Bit(c, _rows - 1);
    for (int r = 0; r < _rows; ++r)
        border |= Bit(0, r) | Bit(_columns - 1, r);
    Mask empty = _area & ~_cells;
    // Steps are orthogonal, so an empty place that touches the outside only at a corner still
    // counts as shut in.
    Mask open = Reach(border & empty, empty);
    return std::popcount(empty & ~open);
}

bool Shape::Tight() const {
    Mask top = 0, bottom = 0, left = 0, right = 0;
    for (int c = 0; c < _columns; ++c) {
        top |= Bit(c, 0);
        bottom |= Bit(c, _rows - 1);
    }
    for (int r = 0; r < _rows; ++r) {
        left |= Bit(0, r);
        right |= Bit(_columns - 1, r);
    }
    return (_cells & top) && (_cells & bottom) && (_cells & left) && (_cells & right);
}

Mask Shape::Dark() const {
    Mask dark = 0;
    // Starting odd rows one column later makes orthogonal neighbours differ in colour.
    for (int r = 0; r < _rows; ++r)
        for (int c = (r % 2); c < _columns; c += 2)
            dark |= Bit(c, r);
    return dark;
}

// Flips use the untransposed size, so they must come before the swap. With 3 columns and 2 rows,
// symmetry 5 sends the top left place to row 1 by the flip, then to column 1, row 0: the top right
// of the turned shape, a clockwise quarter turn.
int Shape::TransformIndex(int symmetry, int index) const {
    int c = ColumnOf(index), r = RowOf(index);
    if (symmetry & 2) c = _columns - 1 - c;
    if (symmetry & 4) r = _rows - 1 - r;
    return (symmetry & 1) ? Index(r, c) : Index(c, r);
}

std::string Shape::Key(int marked) const {
    std::string best;
    for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
        const bool turned = symmetry & 1;
        const int columns = turned ? _rows : _columns;
        const int rows = turned ? _columns : _rows;
        // Two size digits come first, so shapes of different width or height cannot share a key;
        // the places follow row by row without the spare columns of the mask.
        std::string key(static_cast<size_t>(columns * rows + 2), '.');
        key[0] = static_cast<char>('0' + columns);
        key[1] = static_cast<char>('0' + rows);
        auto place = [&](int index) {
            const int moved = TransformIndex(symmetry, index);
            return 2 + RowOf(moved) * columns + ColumnOf(moved);
        };
        for (Mask cells = _cells; cells; cells &= cells - 1)
            key[place(std::countr_zero(cells))] = '#';
        if (marked >= 0) key[place(marked)] = 'S';
        // Equivalent outlines produce the same eight texts in some order, so the smallest one
        // serves them all.
        if (best.empty() || key < best) best = key;
    }
    return best;
}

std::string Shape::Picture() const {
    std::string text;
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _columns; ++c)
            text += Has(c, r) ? '#' : '.';
        text += '\n';
    }
    return text;
}

} // namespace Stages
