#pragma once

#include "core/stagemaker/Shape.h"

#include <bit>

namespace Stages {

// Tests on a half-drawn line: `free` holds the cells still to cover, `head` the line's end.
class LineCheck {
public:
    // What a person sees at a glance: the line is stuck, it has cut the free cells in two, or
    // two free cells have become dead ends (a dead end can only be where the line stops).
    static bool LooksHopeless(Mask free, int head) {
        if (free == 0) return false;
        const Mask headBit = Mask{1} << head;
        if (Shape::Around(headBit, free) == 0) return true;
        const Mask ends = deadEnds(free, free | headBit);
        if (ends & (ends - 1)) return true; // two or more
        return Shape::Reach(free & -free, free) != free;
    }

    // Colour counting: the line alternates chessboard colours, so what is left must hold one
    // more, or as many, cells of the colour the line steps onto next.
    static bool ColoursFit(Mask free, int head, Mask dark) {
        const bool headDark = (dark >> head) & 1;
        const int total = std::popcount(free);
        const int darkCount = std::popcount(free & dark);
        const int nextColour = headDark ? total - darkCount : darkCount;
        return nextColour == (total + 1) / 2;
    }

private:
    // Free cells with exactly one usable neighbour.
    static Mask deadEnds(Mask free, Mask usable) {
        const Mask right = free & (usable >> 1);
        const Mask left = free & (usable << 1);
        const Mask down = free & (usable >> Shape::Stride);
        const Mask up = free & (usable << Shape::Stride);
        const Mask one = right | left | up | down;
        const Mask two = (right & left) | (up & down) | ((right | left) & (up | down));
        return one & ~two;
    }
};

} // namespace Stages
