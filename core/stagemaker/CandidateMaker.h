#pragma once

#include "core/stagemaker/Candidate.h"
#include "core/stagemaker/Rng.h"
#include "core/stagemaker/StageAddress.h"

#include <optional>
#include <vector>

namespace Stages {

// Makes rated stages sized for one address: a few outlines near the planned cell count, each
// with several start cells taken from random covering lines.
class CandidateMaker {
public:
    static std::vector<Candidate> Make(const StageAddress& address, Rng& rng);
    // The same for a stage outside the game's addresses: `shapes` outlines near `cells` cells.
    static std::vector<Candidate> Make(double cells, int shapes, Rng& rng);
    // Some covering line of the shape, from whichever start gives one first.
    static std::optional<std::vector<int>> AnyLine(const Shape& shape);

private:
    // Hard stages are rare among random ones, so later addresses look at more outlines.
    static int shapesFor(const StageAddress& address);
    static std::vector<Candidate> make(double cells, int shapes, bool holedFullGrid, Rng& rng);
    static void addStarts(const Shape& shape, std::vector<int> line, Rng& rng, std::vector<Candidate>& out);
};

} // namespace Stages
