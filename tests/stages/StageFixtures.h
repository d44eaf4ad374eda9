#pragma once

#include "core/stagemaker/Shape.h"

#include <string>

namespace Stages {

// A shape from a picture: rows top to bottom, '#' for a cell, anything else for none.
inline Shape Drawn(std::initializer_list<std::string> rows) {
    Mask cells = 0;
    int r = 0, width = 0;
    for (const std::string& row : rows) {
        width = std::max(width, static_cast<int>(row.size()));
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            if (row[c] == '#') cells |= Shape::Bit(c, r);
        ++r;
    }
    return Shape(width, r, cells);
}

} // namespace Stages
