/*
 * Measures how much drawing a blind search needs to cover a stage. Measure runs RandomSearch
 * several times from the same start cell and takes the median of the counts.
 */
#include "tools/stages/SearchEffort.h"

#include "core/stagemaker/LineCheck.h"
#include "core/stagemaker/Rng.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace Stages {

namespace {

class RandomSearch {
public:
    explicit RandomSearch(Rng& rng) : _rng(rng) {}

    bool Cover(Mask free, int head) {
        if (free == 0) return true;
        std::array<int, 4> moves{};
        int count = 0;
        // Clearing the lowest set bit each round lists the free neighbours one by one, four at
        // most.
        for (Mask options = Shape::Around(Mask{1} << head, free); options; options &= options - 1)
            moves[count++] = std::countr_zero(options);
        for (int i = count - 1; i > 0; --i)
            std::swap(moves[i], moves[_rng.Below(i + 1)]);
        for (int i = 0; i < count; ++i) {
            const Mask rest = free & ~(Mask{1} << moves[i]);
            if (LineCheck::LooksHopeless(rest, moves[i])) continue;
            // Cells count when drawn and are not taken back on a retreat. At the budget, true
            // unwinds the whole recursion at once, though nothing is covered.
            if (++_drawn >= SearchEffort::Budget || Cover(rest, moves[i])) return true;
        }
        return false;
    }

    long Drawn() const { return _drawn; }

private:
    Rng& _rng;
    long _drawn = 0;
};

} // namespace

double SearchEffort::Measure(const Shape& shape, int start) {
    // A stream of its own, apart from the rater's players on the same stage.
    Rng rng(Rng::Mix(shape.Cells() ^ 0x5EA4C4ull, static_cast<std::uint64_t>(start) + 1));
    std::vector<double> drawn;
    for (int order = 0; order < Orders; ++order) {
        // Each search counts from 0 but shares rng, so the move orders differ.
        RandomSearch search(rng);
        search.Cover(shape.Cells() & ~(Mask{1} << start), start);
        drawn.push_back(static_cast<double>(search.Drawn()));
    }
    std::nth_element(drawn.begin(), drawn.begin() + Orders / 2, drawn.end());
    return drawn[Orders / 2];
}

} // namespace Stages
