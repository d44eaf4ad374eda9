#pragma once

#include "core/stagemaker/Rng.h"
#include "core/stagemaker/Shape.h"

#include <vector>

namespace Stages {

// Turns one covering line of a shape into a random other one by "backbite" moves: join an end
// to a neighbouring cell of the line, cut the line after that cell and turn the loose piece
// round, so that piece's far cell becomes the new end. Holes are simply never joined to.
class RandomPath {
public:
    RandomPath(const Shape& shape, std::vector<int> line);

    void Shuffle(Rng& rng, int moves);
    // Enough moves to lose all trace of the line we started from.
    void Mix(Rng& rng);
    const std::vector<int>& Line() const { return _line; }

private:
    void backbite(int neighbour, bool atFront);

    Shape _shape;
    std::vector<int> _line;
    std::vector<int> _position;
};

} // namespace Stages
