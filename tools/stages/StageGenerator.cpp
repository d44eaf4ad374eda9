#include "tools/stages/StageGenerator.h"

#include "core/stagemaker/CandidateMaker.h"
#include "core/stagemaker/DifficultyCurve.h"
#include "core/stagemaker/PathSolver.h"
#include "core/stagemaker/Rng.h"
#include "tools/stages/Parallel.h"
#include "tools/stages/SearchEffort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <unordered_set>

namespace Stages {

namespace {

// An outline may come back with another start cell, but not too often, and never on the
// stage right before or after.
constexpr int OutlineUses = 4;
constexpr int OutlineUsesPerLevel = 2;
constexpr double CellWeight = 0.08;   // one cell off the plan costs as much as 8 % of difficulty
constexpr double TargetJitter = 0.15; // spread of the planned difficulty, in its logarithm
// A candidate whose search effort is far from what its rating predicts (over the pool) is hard
// on one measure only; such a stage would break the climb on the other one. On the first
// stages the two measures agree anyway, and there the weight would favour plain forced
// corridors, so it grows from FirstEffortWeight over the first EffortRamp of the scale.
constexpr double EffortWeight = 5.0, FirstEffortWeight = 0.5, EffortRamp = 0.2;

// The straight line through the points (x, y) by least squares: {intercept, slope}.
std::pair<double, double> fit(const std::vector<double>& x, const std::vector<double>& y) {
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        mx += x[i] / static_cast<double>(x.size());
        my += y[i] / static_cast<double>(x.size());
    }
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    const double slope = sxx == 0 ? 0 : sxy / sxx;
    return {my - slope * mx, slope};
}

struct Picker {
    Picker(std::vector<Candidate>& candidates, const std::vector<double>& effort)
        : pool(candidates), taken(candidates.size(), false), outlineAt(StageAddress::Total) {
        std::vector<double> logEffort;
        for (size_t i = 0; i < pool.size(); ++i) {
            logDifficulty.push_back(std::log1p(pool[i].Score.Difficulty));
            logEffort.push_back(std::log1p(effort[i]));
            cells.push_back(pool[i].Made.Outline().CellCount());
        }
        const auto [intercept, slope] = fit(logDifficulty, logEffort);
        for (size_t i = 0; i < pool.size(); ++i)
            effortMisfit.push_back(std::abs(logEffort[i] - intercept - slope * logDifficulty[i]));
    }

    std::vector<Candidate>& pool;
    std::vector<double> logDifficulty;
    std::vector<double> effortMisfit;
    std::vector<int> cells;
    std::vector<bool> taken;
    std::vector<std::string> outlineAt; // by ordinal, once picked
    std::unordered_set<std::string> keys;
    std::map<std::string, int> outlineUses;
    std::map<std::pair<std::string, std::string>, int> outlineUsesInLevel;

    static int count(const auto& uses, const auto& key) {
        auto found = uses.find(key);
        return found == uses.end() ? 0 : found->second;
    }

    // Tells whether a candidate may go to this address, given everything recorded by take.
    bool usable(const Candidate& c, const StageAddress& address) const {
        if (keys.count(c.Key) || count(outlineUses, c.Outline) >= OutlineUses ||
            count(outlineUsesInLevel, std::pair{address.LevelName(), c.Outline}) >= OutlineUsesPerLevel)
            return false;
        // Addresses are not filled in play order, so the stage after this one may already be
        // chosen and both neighbours need a look.
        const int ordinal = address.Ordinal();
        if ((ordinal > 0 && outlineAt[ordinal - 1] == c.Outline) ||
            (ordinal + 1 < StageAddress::Total && outlineAt[ordinal + 1] == c.Outline))
            return false;
        if (DifficultyCurve::WantsHoledFullGrid(address)) {
            const Shape& shape = c.Made.Outline();
            // The outline must span the largest grid and its HoleCount must equal the number of
            // cells it lacks. A grid without gaps would pass that comparison with 0 on both sides,
            // hence the separate test for empty.
            const int empty = Shape::MaxColumns * Shape::MaxRows - shape.CellCount();
            if (shape.Columns() != Shape::MaxColumns || shape.Rows() != Shape::MaxRows || empty == 0 ||
                shape.HoleCount() != empty)
                return false;
        }
        return true;
    }

    // Kept apart from pick because the openers are recorded too, though they do not come from the
    // pool. Their keys then keep the same stages in the pool from being picked again.
    void take(const Candidate& c, const StageAddress& address) {
        keys.insert(c.Key);
        ++outlineUses[c.Outline];
        ++outlineUsesInLevel[{address.LevelName(), c.Outline}];
        outlineAt[address.Ordinal()] = c.Outline;
    }

    Candidate pick(const StageAddress& address, double jitter) {
        const double plannedCells = DifficultyCurve::Cells(address);
        const double progress = DifficultyCurve::Position(address) / DifficultyCurve::End;
        const double effortWeight =
            FirstEffortWeight + (EffortWeight - FirstEffortWeight) * std::min(1.0, progress / EffortRamp);
        const double difficulty = std::log1p(DifficultyCurve::Difficulty(address)) + jitter;
        size_t best = pool.size();
        double bestCost = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < pool.size(); ++i) {
            const double cost = std::abs(logDifficulty[i] - difficulty) +
                                CellWeight * std::abs(cells[i] - plannedCells) +
                                effortWeight * effortMisfit[i];
            if (cost < bestCost && !taken[i] && usable(pool[i], address)) {
                bestCost = cost;
                best = i;
            }
        }
        if (best == pool.size()) throw std::runtime_error("no candidate left for " + address.Name());
        taken[best] = true;
        take(pool[best], address);
        return pool[best];
    }
};

} // namespace

StageGenerator::StageGenerator(std::uint64_t seed, int threads) : _seed(seed), _threads(threads) {}

std::vector<Candidate> StageGenerator::Generate() const {
    std::vector<Candidate> pool = this->pool();
    std::vector<double> effort(pool.size());
    Parallel::For(static_cast<int>(pool.size()), _threads, [&](int i) {
        effort[i] = SearchEffort::Measure(pool[i].Made.Outline(), pool[i].Made.Start());
    });
    Picker picker(pool, effort);
    std::vector<Candidate> stages = openers();
    for (int ordinal = 0; ordinal < static_cast<int>(stages.size()); ++ordinal)
        picker.take(stages[ordinal], StageAddress::FromOrdinal(ordinal));
    std::vector<int> order;
    for (int ordinal = static_cast<int>(stages.size()); ordinal < StageAddress::Total; ++ordinal)
        order.push_back(ordinal);
    // Both ends of the curve first: the smallest and the hardest stages are few, the middle abounds.
    auto fromMiddle = [](int ordinal) {
        return std::abs(DifficultyCurve::Position(StageAddress::FromOrdinal(ordinal)) -
                        DifficultyCurve::End / 2);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return fromMiddle(a) > fromMiddle(b); });
    stages.resize(StageAddress::Total, stages.front());
    Rng jitter(Rng::Mix(_seed, 0));
    for (int ordinal : order)
        stages[ordinal] =
            picker.pick(StageAddress::FromOrdinal(ordinal), (2 * jitter.Unit() - 1) * TargetJitter);
    for (int level = 0; level < StageAddress::ModeCount * StageAddress::LevelCount; ++level)
        climb(stages, level * StageAddress::StageCount + (level == 0 ? openers().size() : 0),
              (level + 1) * StageAddress::StageCount);
    return stages;
}

void StageGenerator::climb(std::vector<Candidate>& stages, size_t from, size_t to) {
    const auto first = stages.begin() + static_cast<std::ptrdiff_t>(from);
    const auto past = stages.begin() + static_cast<std::ptrdiff_t>(to);
    std::stable_sort(first, past, [](const Candidate& a, const Candidate& b) {
        return a.Score.Difficulty < b.Score.Difficulty;
    });
    // An outline never comes back on the very next stage: the nearest later stage with another
    // outline moves up in its place, so the order stays all but sorted.
    for (size_t i = std::max<size_t>(from, 1); i < to; ++i) {
        if (stages[i].Outline != stages[i - 1].Outline) continue;
        for (size_t j = i + 1; j < to; ++j)
            if (stages[j].Outline != stages[i - 1].Outline) {
                std::rotate(stages.begin() + static_cast<std::ptrdiff_t>(i),
                            stages.begin() + static_cast<std::ptrdiff_t>(j),
                            stages.begin() + static_cast<std::ptrdiff_t>(j) + 1);
                break;
            }
    }
}

std::vector<Candidate> StageGenerator::pool() const {
    // Sized before the threads start, so each ordinal writes its own entry and nothing moves.
    std::vector<std::vector<Candidate>> batches(StageAddress::Total);
    Parallel::For(StageAddress::Total, _threads, [&](int ordinal) {
        Rng rng(Rng::Mix(_seed, static_cast<std::uint64_t>(ordinal) + 1));
        batches[ordinal] = CandidateMaker::Make(StageAddress::FromOrdinal(ordinal), rng);
    });

    std::vector<Candidate> pool;
    std::unordered_set<std::string> seen;
    // Merging runs in ordinal order after all the work is done, so which of two equal stages
    // survives does not depend on thread timing.
    for (auto& batch : batches)
        for (auto& candidate : batch)
            if (seen.insert(candidate.Key).second) pool.push_back(std::move(candidate));
    return pool;
}

// The first stages a new player meets: 2 x 2, 2 x 3 and 3 x 3, each from a corner.
std::vector<Candidate> StageGenerator::openers() {
    std::vector<Candidate> out;
    for (auto [columns, rows] : {std::pair{2, 2}, std::pair{2, 3}, std::pair{3, 3}}) {
        const Shape shape = Shape::Full(columns, rows);
        PathSolver solver(shape);
        // The result of Solve is used without a test. Snaking row by row covers a full rectangle
        // from its corner, so a line exists; a 3 x 3 started beside a corner would have none.
        Stage stage(shape, *solver.Solve(0));
        out.push_back({stage, DifficultyRater::Rate(shape, 0), stage.Key(), shape.Key()});
    }
    return out;
}

} // namespace Stages
