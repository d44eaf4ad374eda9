#include "core/stagemaker/DifficultyRater.h"

#include "core/stagemaker/LineCheck.h"
#include "core/stagemaker/Rng.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace Stages {

namespace {

// How much likelier a cell is picked than one with one more free neighbour.
constexpr std::array<double, 5> Preference{1.0, 1e-1, 1e-2, 1e-3, 1e-4};
// Cells wasted in one attempt before the player clears the line, per cell of the stage.
constexpr long WastePerAttempt = 1;
// Cells a player wastes at most before giving up; far beyond any stage of the game.
constexpr long Patience = 3000;

// Even a cell that needs no thought is looked at and drawn: a tenth of a thought each, so of
// two stages without choices the bigger one rates harder.
constexpr double Reading = 0.1;

struct Move {
    int cell;
    int onward; // free neighbours the cell would have
};

class Player {
public:
    Player(Rng& rng, long budget) : _rng(rng), _budget(budget) {}

    // true: covered; false: a dead end here, or the attempt ran over and unwinds.
    bool Explore(Mask free, int head) {
        if (free == 0) return true;
        std::array<Move, 4> moves{};
        int count = 0;
        for (Mask options = Shape::Around(Mask{1} << head, free); options; options &= options - 1) {
            const int next = std::countr_zero(options);
            const Mask rest = free & ~(Mask{1} << next);
            if (!LineCheck::LooksHopeless(rest, next))
                moves[count++] = {next, std::popcount(Shape::Around(Mask{1} << next, rest))};
        }
        countDecision(moves, count);
        while (count > 0) {
            const int chosen = choose(moves, count);
            const int next = moves[chosen].cell;
            moves[chosen] = moves[--count];
            if (++_drawn > _budget) return false;
            if (Explore(free & ~(Mask{1} << next), next)) return true;
            if (_drawn > _budget) return false;
        }
        return false;
    }

    long Drawn() const { return _drawn; }
    long Decisions() const { return _decisions; }

private:
    void countDecision(const std::array<Move, 4>& moves, int count) {
        int tightest = 4, ties = 0;
        for (int i = 0; i < count; ++i)
            tightest = std::min(tightest, moves[i].onward);
        for (int i = 0; i < count; ++i)
            ties += moves[i].onward == tightest;
        if (ties > 1) ++_decisions;
    }

    int choose(const std::array<Move, 4>& moves, int count) {
        double total = 0;
        for (int i = 0; i < count; ++i)
            total += Preference[moves[i].onward];
        double pick = _rng.Unit() * total;
        int chosen = 0;
        while (chosen + 1 < count && pick >= Preference[moves[chosen].onward])
            pick -= Preference[moves[chosen++].onward];
        return chosen;
    }

    Rng& _rng;
    long _budget;
    long _drawn = 0;
    long _decisions = 0;
};

} // namespace

Rating DifficultyRater::Rate(const Shape& shape, int start) {
    Rng rng(Rng::Mix(shape.Cells(), static_cast<std::uint64_t>(start)));
    const Mask free = shape.Cells() & ~(Mask{1} << start);
    const long needed = shape.CellCount() - 1;
    Rating rating;
    double squares = 0;
    for (int p = 0; p < Players; ++p) {
        long wasted = 0, decisions = 0;
        bool done = false;
        while (!done && wasted < Patience) {
            Player player(rng, needed + WastePerAttempt * needed);
            done = player.Explore(free, start);
            wasted += done ? player.Drawn() - needed : player.Drawn();
            decisions += player.Decisions();
        }
        rating.Wasted += static_cast<double>(wasted) / Players;
        rating.Decisions += static_cast<double>(decisions) / Players;
        squares += static_cast<double>(wasted + decisions) * static_cast<double>(wasted + decisions);
    }
    rating.Difficulty = rating.Wasted + rating.Decisions + Reading * shape.CellCount();
    const double mean = rating.Wasted + rating.Decisions;
    rating.Noise = std::sqrt(std::max(0.0, squares / Players - mean * mean) / (Players - 1));
    return rating;
}

} // namespace Stages
