/*
 * Turns rows of numbers into a flat list of occupied cells, noting the start on the way.
 */
#include "core/model/Stage.h"

namespace Core {

Stage Stage::FromRows(const Rows& rows) {
    Stage stage;
    stage._height = static_cast<int>(rows.size());
    // Only the bottom row sets the width; a longer row above still has all its entries turned into
    // cells.
    stage._width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const std::int32_t v = rows[r][c];
            if (v < 1) continue;
            const GridPoint at{static_cast<int>(c), static_cast<int>(r)};
            stage._cells.push_back({at, v});
            if (v == 1) stage._start = at;
        }
    return stage;
}

std::optional<GridPoint> Stage::CellNumbered(int order) const {
    for (const Cell& cell : _cells)
        if (cell.order == order) return cell.at;
    return std::nullopt;
}

} // namespace Core
