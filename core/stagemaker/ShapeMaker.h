#pragma once

#include "core/stagemaker/Rng.h"
#include "core/stagemaker/Shape.h"

#include <optional>

namespace Stages {

// Draws outlines the way a designer would: a rectangle, then a few pieces cut out (corner
// blocks, notches in an edge, holes inside) together with their mirror images or turns, so
// the result is symmetric. Only outlines that a covering line can be drawn on come out.
class ShapeMaker {
public:
    // Cut-outs leave at least this share of the rectangle.
    static constexpr double LeastFill = 0.6;

    explicit ShapeMaker(Rng& rng) : _rng(rng) {}

    std::optional<Shape> Make(int columns, int rows);
    // A full rectangle with holes inside only, no notches in its border.
    std::optional<Shape> MakeHoled(int columns, int rows);

private:
    enum class Cut { Corner, Notch, Hole };

    std::optional<Shape> carve(int columns, int rows, int cutCount, bool holesOnly);
    Mask piece(Cut cut, int columns, int rows);
    Mask images(Mask piece, int columns, int rows, int group);
    int pickGroup(int columns, int rows);

    Rng& _rng;
};

} // namespace Stages
