#pragma once

#include "core/model/Stage.h"
#include "core/stagemaker/Shape.h"

#include <string>
#include <vector>

namespace Stages {

// One stage: its outline and the stored solution, a covering line that starts at the start cell.
class Stage {
public:
    Stage(Shape shape, std::vector<int> path);
    // From the file's rows, top to bottom: 0 for no cell, k for the cell the solution visits k-th.
    // Does not check the numbering; StageChecker does.
    static Stage FromRows(const std::vector<std::vector<int>>& rows);

    const Shape& Outline() const { return _shape; }
    const std::vector<int>& Path() const { return _path; }
    int Start() const { return _path.front(); }

    std::vector<std::vector<int>> Rows() const;
    // The same stage as the game's model holds it (rows bottom first): the tool's bitboards
    // stay inside the tool.
    Core::Stage ToModel() const;
    // The outline of the model's cells, in the tool's bitboard (row 0 at the top).
    // std::invalid_argument for a stage the bitboard cannot hold.
    static Shape OutlineOf(const Core::Stage& stage);
    // The file text: one row a line, so a stage reads as a picture in a diff.
    std::string ToText() const;
    // Equal for two stages a player cannot tell apart: the same outline and start cell, also
    // after a rotation or mirror image. The stored solution does not count.
    std::string Key() const;

private:
    Shape _shape;
    std::vector<int> _path;
};

} // namespace Stages
