/*
 * Searches depth first for a line that covers a shape from a given start. Solve sets up the shared
 * step count and line, and extend grows the line cell by cell and backtracks. The static Solve
 * wraps this for game stages, converting places both ways.
 */
#include "core/stagemaker/PathSolver.h"

#include "core/stagemaker/LineCheck.h"
#include "core/stagemaker/Stage.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Stages {

std::optional<std::vector<int>> PathSolver::Solve(int start) {
    _steps = 0;
    _dark = _shape.Dark();
    _line.assign(1, start);
    const Mask free = _shape.Cells() & ~(Mask{1} << start);
    // One colour check is enough, since each step alternates colours and keeps the balance.
    if (((_shape.Cells() >> start) & 1) == 0 || !LineCheck::ColoursFit(free, start, _dark))
        return std::nullopt;
    if (!extend(free, start)) return std::nullopt;
    return _line;
}

bool PathSolver::extend(Mask free, int head) {
    if (free == 0) return true;
    // Once the budget is exceeded, every further call fails here too, so the whole search unwinds
    // quickly.
    if (++_steps > _budget || LineCheck::LooksHopeless(free, head)) return false;
    std::array<std::pair<int, int>, 4> moves{};
    int count = 0;
    for (Mask options = Shape::Around(Mask{1} << head, free); options; options &= options - 1) {
        const int next = std::countr_zero(options);
        const Mask rest = free & ~(Mask{1} << next);
        moves[count++] = {std::popcount(Shape::Around(Mask{1} << next, rest)), next};
    }
    // Tries the cell with the fewest onward neighbours first; ties go to the lower index, which
    // keeps the result repeatable.
    std::sort(moves.begin(), moves.begin() + count);
    for (int i = 0; i < count; ++i) {
        const int next = moves[i].second;
        _line.push_back(next);
        if (extend(free & ~(Mask{1} << next), next)) return true;
        _line.pop_back();
    }
    return false;
}

std::optional<std::vector<Core::GridPoint>> PathSolver::Solve(const Core::Stage& stage, long budget) {
    const auto start = stage.Start();
    if (!start) return std::nullopt;
    // Shape rows run opposite to grid rows: with height 8, y 0 becomes row 7.
    const int top = stage.Height() - 1;
    PathSolver solver(Stage::OutlineOf(stage), budget);
    const auto line = solver.Solve(Shape::Index(start->x, top - start->y));
    if (!line) return std::nullopt;
    std::vector<Core::GridPoint> places;
    for (int index : *line)
        places.push_back({Shape::ColumnOf(index), top - Shape::RowOf(index)});
    return places;
}

} // namespace Stages
