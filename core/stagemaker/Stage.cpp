/*
 * Carries a stage between three forms: a grid of visit numbers, an outline with a path of cell
 * indices, and the game's model. The grid is the bridge, since both the file text and the model
 * are built from it. Here row 0 is the top, while the model counts from the bottom, so each
 * crossing turns the rows over.
 */
#include "core/stagemaker/Stage.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace Stages {

Stage::Stage(Shape shape, std::vector<int> path) : _shape(shape), _path(std::move(path)) {
    // Start reads the first path entry, so an empty path is refused before anything can ask for
    // it.
    if (_path.empty()) throw std::invalid_argument("a stage needs a start cell");
}

Stage Stage::FromRows(const std::vector<std::vector<int>>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = height == 0 ? 0 : static_cast<int>(rows.front().size());
    Mask cells = 0;
    std::vector<int> path;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()) && c < Shape::MaxColumns; ++c) {
            const int number = rows[r][c];
            if (number < 1) continue;
            cells |= Shape::Bit(c, r);
            // Numbers may come in any order, so the path grows to the highest seen and unfilled
            // places hold -1. A repeated number keeps the cell read last. The rows {1, 2}, {0, 3}
            // give the path 0, 1, 9.
            if (number > static_cast<int>(path.size())) path.resize(number, -1);
            path[number - 1] = Shape::Index(c, r);
        }
    return Stage(Shape(width, height, cells), path);
}

Core::Stage Stage::ToModel() const {
    auto rows = Rows();
    // The model takes its bottom row first.
    std::reverse(rows.begin(), rows.end());
    return Core::Stage::FromRows(rows);
}

Shape Stage::OutlineOf(const Core::Stage& stage) {
    // The game reads boards larger than the tool's, and rows longer than the bottom one: such a
    // cell would land on another cell's bit or beyond the mask.
    const Shape area = Shape::Full(stage.Width(), stage.Height()); // refuses a larger board
    Mask cells = 0;
    for (const Core::Stage::Cell& cell : stage.Cells()) {
        if (cell.at.x >= area.Columns())
            throw std::invalid_argument("a cell lies right of the bottom row's last entry");
        // A model cell at y = 0 on a board of 4 rows lands in row 3, the bottom one here.
        cells |= Shape::Bit(cell.at.x, area.Rows() - 1 - cell.at.y);
    }
    return Shape(area.Columns(), area.Rows(), cells);
}

std::vector<std::vector<int>> Stage::Rows() const {
    std::vector<std::vector<int>> rows(_shape.Rows(), std::vector<int>(_shape.Columns(), 0));
    for (size_t k = 0; k < _path.size(); ++k)
        rows[Shape::RowOf(_path[k])][Shape::ColumnOf(_path[k])] = static_cast<int>(k) + 1;
    return rows;
}

std::string Stage::ToText() const {
    std::string text = "[";
    const auto rows = Rows();
    for (size_t r = 0; r < rows.size(); ++r) {
        text += r == 0 ? "[" : " [";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            char number[8];
            // Padding to two characters keeps the columns lined up: the rows {1, 2}, {0, 3} begin
            // as "[[ 1, 2]," with the next line indented by one space to match.
            std::snprintf(number, sizeof number, "%2d", rows[r][c]);
            if (c > 0) text += ',';
            text += number;
        }
        text += r + 1 < rows.size() ? "],\n" : "]]\n";
    }
    return text;
}

std::string Stage::Key() const {
    // The path beyond its first cell stays out of the key, so two solutions of one puzzle compare
    // equal.
    return _shape.Key(Start());
}

} // namespace Stages
