#pragma once

#include "core/stagemaker/Shape.h"

namespace Stages {

// A second difficulty measure, independent of the rater's simulated players: a plain
// depth-first search from the start cell that drops a line only when it is stuck, has cut the
// free cells in two or has made two dead ends, trying the moves in random order (no
// preference for tight cells, no restarts). The effort is the median number of cells it
// draws before it covers the stage, over several random move orders seeded by the stage.
class SearchEffort {
public:
    static constexpr int Orders = 31;
    // Cells one search may draw; a search that runs out counts as this many.
    static constexpr long Budget = 20000;

    static double Measure(const Shape& shape, int start);
};

} // namespace Stages
