/*
 * Keeps the line as an ordered list of places plus a grid of flags telling which places it covers.
 * Touch changes both together, so Contains answers without a search, and LookAt derives a cell's
 * picture from its neighbours in the list alone.
 */
#include "core/model/Line.h"

#include <stdexcept>

namespace Core {

namespace {
using Kind = Line::Piece::Kind;

// The corner piece is drawn joining top and right; each quarter turn moves it on by one corner.
float cornerAngle(Side a, Side b) {
    // Expects one vertical and one horizontal side, so without Top one of them is Bottom. Right
    // and Bottom, for example, give 270.
    const auto has = [a, b](Side side) { return a == side || b == side; };
    if (has(Side::Top)) return has(Side::Right) ? 0.f : 90.f;
    return has(Side::Left) ? 180.f : 270.f;
}
} // namespace

float Line::AngleToward(Side side) {
    switch (side) {
    case Side::Left:
        return 90;
    case Side::Bottom:
        return 180;
    case Side::Right:
        return 270;
    case Side::Top:
    case Side::None:
        break;
    }
    return 0;
}

Line::Piece Line::Route(Side in, Side out) {
    if (in == Side::None) return {Kind::Half, AngleToward(out)};
    if (in == out) return {}; // the side toward the predecessor; cannot be left through
    if (opposite(in) == out) return {Kind::Straight, vertical(in) ? 0.f : 90.f};
    return {Kind::Corner, cornerAngle(in, out)};
}

void Line::Start(GridPoint start) {
    if (start.x < 0 || start.y < 0) throw std::invalid_argument("a line starts on a grid place");
    _cells = {start};
    _covered.clear();
    cover(start, true);
}

bool Line::Contains(GridPoint at) const {
    // Rows grow separately: a start at (2, 3) makes four rows, of which only row 3 has entries, so
    // each row's own length is tested.
    return at.y >= 0 && at.y < static_cast<int>(_covered.size()) && at.x >= 0 &&
           at.x < static_cast<int>(_covered[at.y].size()) && _covered[at.y][at.x];
}

void Line::cover(GridPoint at, bool covered) {
    if (at.y >= static_cast<int>(_covered.size())) _covered.resize(at.y + 1);
    std::vector<bool>& row = _covered[at.y];
    if (at.x >= static_cast<int>(row.size())) row.resize(at.x + 1);
    row[at.x] = covered;
}

Line::Change Line::Touch(GridPoint at, int countPanel, bool isHint) {
    const int count = Size();
    Change change;
    if (Contains(at)) {
        change.kind = Change::Kind::CutBack;
        // The sound follows the length before the cut: touching the third of five cells gives
        // sound 5 and removed 2. Touching the end removes nothing but still sounds.
        if (!isHint && count > 1) change.drawLineSound = count;
        // Contains has confirmed the place is in the list, so the loop stops before the list runs
        // empty.
        while (_cells.back() != at) {
            ++change.removed;
            cover(_cells.back(), false);
            _cells.pop_back();
        }
    } else if (!_cells.empty() && at.x >= 0 && at.y >= 0 && at.sideOf(_cells.back()) != Side::None) {
        change.kind = Change::Kind::Extended;
        // The cell that completes the line stays silent: the completion sound follows.
        if (!isHint && count + 1 < countPanel) change.drawLineSound = count;
        _cells.push_back(at);
        cover(at, true);
    }
    return change;
}

Line::Look Line::LookAt(int index) const {
    const GridPoint at = _cells[index];
    Look look;
    if (index > 0) look.in = at.sideOf(_cells[index - 1]);
    if (index + 1 < Size()) {
        // Route is asked only when a next cell exists, so its out side is real; the end cell
        // instead gets a half piece pointing back to where the line came in.
        look.bridge = at.sideOf(_cells[index + 1]);
        look.piece = Route(look.in, look.bridge);
    } else if (look.in != Side::None) {
        look.piece = {Kind::Half, AngleToward(look.in)};
    }
    return look;
}

} // namespace Core
