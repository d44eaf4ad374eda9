/*
 * Judges how steadily a level gets harder from the measured values of its stages in play order.
 * The constructor does all the work: it correlates each measure with the play position, then holds
 * each stage's difficulty against the median of the few before it and stores the drops sorted. Rho
 * builds on the two helpers, ranks first and then a plain correlation.
 */
#include "tools/stages/LevelClimb.h"

#include "tools/stages/StageStatistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Stages {

namespace {

// Ranks count from 0 and equal values share the mean of their places: {5, 3, 5} gives {1.5, 0,
// 1.5}.
std::vector<double> ranks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> rank(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]])
            ++j;
        for (size_t k = i; k <= j; ++k)
            rank[order[k]] = (static_cast<double>(i) + static_cast<double>(j)) / 2;
        i = j + 1;
    }
    return rank;
}

double pearson(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n,
                 my = std::accumulate(y.begin(), y.end(), 0.0) / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    // Without spread on one side the quotient would be 0 / 0, so constant values count as no
    // climb.
    return sxx == 0 || syy == 0 ? 0 : sxy / std::sqrt(sxx * syy);
}

} // namespace

double LevelClimb::Rho(const std::vector<double>& values) {
    if (values.size() < 2) return 0;
    std::vector<double> position(values.size());
    std::iota(position.begin(), position.end(), 0.0);
    return pearson(position, ranks(values));
}

LevelClimb::LevelClimb(const std::vector<Measured>& stages) {
    std::vector<double> difficulty, effort;
    for (const Measured& m : stages) {
        difficulty.push_back(m.Difficulty);
        effort.push_back(m.Effort);
    }
    _raterRho = Rho(difficulty);
    _effortRho = Rho(effort);
    for (size_t i = 1; i < stages.size(); ++i) {
        // The slice ends before stage i itself: i = 12 looks at indices 2 to 11, i = 3 only at 0
        // to 2.
        const size_t from = i > Window ? i - Window : 0;
        const double median = StageStatistics::Median({difficulty.begin() + from, difficulty.begin() + i});
        if (difficulty[i] >= median) continue;
        // A forced stage has no spread among the players; a tenth of a cell is the least a
        // rating can tell apart.
        const double noise = std::max(stages[i].Noise, 0.1);
        // A median of 5.0, a difficulty of 4.4 and a noise of 0.3 give a drop of 2.
        _drops.push_back({static_cast<int>(i) + 1, (median - difficulty[i]) / noise, median});
    }
    std::stable_sort(_drops.begin(), _drops.end(),
                     [](const Drop& a, const Drop& b) { return a.Below > b.Below; });
}

int LevelClimb::DropsBeyondNoise() const {
    return static_cast<int>(
        std::count_if(_drops.begin(), _drops.end(), [](const Drop& d) { return d.Below > 1; }));
}

} // namespace Stages
