#pragma once

#include "core/stagemaker/Shape.h"

namespace Stages {

// How hard a stage is, from what simulated players go through on it, averaged over them.
struct Rating {
    double Wasted = 0;     // cells drawn and taken back again
    double Decisions = 0;  // moves where the player had to choose between equally good-looking cells
    double Difficulty = 0; // the two together, plus a little for every cell to look at
    double Noise = 0;      // the standard error of Difficulty: how much another crowd might differ
};

// Lets a fixed crowd of simulated players solve a stage from its start cell. A player draws
// the way people do: never into a move that visibly strands a cell or cuts the free cells in
// two, preferring the tightest cell (the one with the fewest free neighbours, which hugs
// walls and the line), now and then trying another. Stuck, it takes back the last cell and
// tries the next choice there; after a board's worth of cells in vain it clears the line and
// starts over. The players' random streams come from the stage itself, so a stage always
// gets the same rating.
class DifficultyRater {
public:
    static constexpr int Players = 32;

    static Rating Rate(const Shape& shape, int start);
};

} // namespace Stages
