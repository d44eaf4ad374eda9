/*
 * Keeps a covering line together with a table from cell index to place on that line. Each random
 * move picks an end and a neighbouring cell, then reverses one stretch of the line and renews the
 * table for that stretch alone. The set of covered cells stays the same; only their order changes.
 */
#include "core/stagemaker/RandomPath.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Stages {

RandomPath::RandomPath(const Shape& shape, std::vector<int> line)
    : _shape(shape), _line(std::move(line)), _position(64, -1) {
    for (size_t k = 0; k < _line.size(); ++k)
        _position[_line[k]] = static_cast<int>(k);
}

void RandomPath::Shuffle(Rng& rng, int moves) {
    if (_line.size() < 3) return;
    for (int move = 0; move < moves; ++move) {
        const bool atFront = rng.Chance(0.5);
        const int end = atFront ? _line.front() : _line.back();
        Mask around = Shape::Around(Mask{1} << end, _shape.Cells());
        // Clearing the lowest set bit a random number of times leaves a uniformly chosen neighbour
        // as the lowest one. An end has at least its neighbour on the line, so the bound is
        // positive.
        for (int skip = rng.Below(std::popcount(around)); skip > 0; --skip)
            around &= around - 1;
        backbite(std::countr_zero(around), atFront);
    }
}

void RandomPath::Mix(Rng& rng) {
    // The count follows the longer side: for 6 by 8 it is 10 * 64 * ln(10)^2, cut to 3393 moves.
    const double width = std::max(_shape.Columns(), _shape.Rows());
    const double log = std::log(2.0 + width);
    Shuffle(rng, static_cast<int>(10.0 * width * width * log * log));
}

void RandomPath::backbite(int neighbour, bool atFront) {
    const int at = _position[neighbour];
    const int last = static_cast<int>(_line.size()) - 1;
    // Joining an end to the cell already next to it on the line changes nothing.
    if (atFront ? at == 1 : at == last - 1) return;
    // With the line A B C D E, joining the front to D (at = 3) reverses the first three cells: C B
    // A D E. Joining the back to B (at = 1) reverses what follows it: A B E D C.
    auto first = atFront ? _line.begin() : _line.begin() + at + 1;
    auto past = atFront ? _line.begin() + at : _line.end();
    std::reverse(first, past);
    for (auto it = first; it != past; ++it)
        _position[*it] = static_cast<int>(it - _line.begin());
}

} // namespace Stages
