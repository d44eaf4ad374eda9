#pragma once

#include "core/model/Stage.h"
#include "core/stagemaker/Shape.h"

#include <optional>
#include <vector>

namespace Stages {

// Finds a line from a start cell that covers the whole shape: a depth-first search that
// tries the tightest cell first and drops lines that cannot be finished.
class PathSolver {
public:
    explicit PathSolver(const Shape& shape, long budget = 200000) : _shape(shape), _budget(budget) {}

    // The cells in line order, start first; nothing when there is no covering line from the
    // start or the search ran over its budget of drawn cells.
    std::optional<std::vector<int>> Solve(int start);
    // A covering line of the game's stage from its start cell, as grid places; the search runs
    // on bitboards, converted here at its edge (std::invalid_argument for a stage they cannot hold).
    static std::optional<std::vector<Core::GridPoint>> Solve(const Core::Stage& stage, long budget = 200000);

private:
    bool extend(Mask free, int head);

    Shape _shape;
    long _budget;
    long _steps = 0;
    Mask _dark = 0;
    std::vector<int> _line;
};

} // namespace Stages
