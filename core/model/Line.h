#pragma once

#include "core/model/GridPoint.h"

#include <optional>
#include <vector>

namespace Core {

// The player's line over a stage, start cell first, and its rules: a touch on a free orthogonal
// neighbour of the line's end extends it, a touch on a cell of the line cuts it back to that
// cell. Each change says what to show and hear; the pieces each cell shows follow from the line.
class Line {
public:
    // The one route piece a cell of the line shows, turned counter-clockwise by angle degrees:
    // a half piece points up at 0°, a straight runs top to bottom at 0°, a corner joins top and
    // right at 0°.
    struct Piece {
        enum class Kind { None, Half, Straight, Corner };
        Kind kind = Kind::None;
        float angle = 0;
        bool operator==(const Piece&) const = default;
    };
    // What a cell of the line shows: its piece, the side it was entered through, and the side
    // its bridge toward the next cell lies on (None for the end).
    struct Look {
        Side in = Side::None;
        Piece piece;
        Side bridge = Side::None;
        bool operator==(const Look&) const = default;
    };
    struct Change {
        enum class Kind { None, Extended, CutBack };
        Kind kind = Kind::None;
        // How many cells a cut took off the end of the line (a count, not a list: a drag cuts
        // on every move, and the view holds its cells in line order anyway).
        int removed = 0;
        // The line length whose draw-line sound plays; none in hint mode, on the cell that
        // completes the line, and on the start of a one-cell line.
        std::optional<int> drawLineSound;
    };

    // Places lie at column 0 and row 0 or above; std::invalid_argument for any other start.
    void Start(GridPoint start);
    // The touch rule for the cell at `at`; countPanel is the stage's number of cells. A place
    // below row 0 or left of column 0 is on no grid and changes nothing.
    Change Touch(GridPoint at, int countPanel, bool isHint);

    const std::vector<GridPoint>& Cells() const { return _cells; }
    int Size() const { return static_cast<int>(_cells.size()); }
    bool Contains(GridPoint at) const;
    bool IsComplete(int countPanel) const { return Size() >= countPanel; }
    // What the index-th cell of the line shows.
    Look LookAt(int index) const;

    // Where a cell's half piece turns to point at a side; a straight or corner piece's turn.
    static float AngleToward(Side side);
    static Piece Route(Side in, Side out);

private:
    void cover(GridPoint at, bool covered);

    std::vector<GridPoint> _cells;
    // Whether each place is on the line, row by row, so a touch (every move of a drag) need not
    // search the line.
    std::vector<std::vector<bool>> _covered;
};

} // namespace Core
