#pragma once

#include "tools/stages/Shape.h"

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
