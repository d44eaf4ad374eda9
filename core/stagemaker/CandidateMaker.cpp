/*
 * Builds rated stages in three steps: draw a shape, prove that one line covers it, then vary that
 * line to find different start cells and rate each. Both public Make calls end in the private
 * make, which collects the results in one list. All random choices draw from the caller's Rng in
 * sequence, so an added or reordered draw changes the stages that a given seed yields.
 */
#include "core/stagemaker/CandidateMaker.h"

#include "core/stagemaker/DifficultyCurve.h"
#include "core/stagemaker/PathSolver.h"
#include "core/stagemaker/RandomPath.h"
#include "core/stagemaker/ShapeMaker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace Stages {

namespace {

constexpr int ShapeAttemptsPerShape = 10;
constexpr int FewestShapes = 8, MostShapes = 32, HoledFullGridShapes = 60;
constexpr int StartsPerShape = 6;
constexpr long SearchBudget = 20000;

// A rectangle that can hold about `cells` cells after some cut-outs.
std::pair<int, int> pickRectangle(double cells, Rng& rng) {
    // The lower bound lets the area fall at most one cell short of the plan; the upper one limits
    // how much must be cut out. If no rectangle fits, a tiny plan gets 2 x 2 and any other the
    // largest grid.
    std::vector<std::pair<int, int>> fits;
    for (int columns = 2; columns <= Shape::MaxColumns; ++columns)
        for (int rows = 2; rows <= Shape::MaxRows; ++rows) {
            const int area = columns * rows;
            if (area >= cells - 1 && area <= cells / ShapeMaker::LeastFill + 1)
                fits.emplace_back(columns, rows);
        }
    if (fits.empty()) return cells < 6 ? std::pair{2, 2} : std::pair{Shape::MaxColumns, Shape::MaxRows};
    return rng.Pick(fits);
}

} // namespace

std::vector<Candidate> CandidateMaker::Make(const StageAddress& address, Rng& rng) {
    return make(DifficultyCurve::Cells(address), shapesFor(address),
                DifficultyCurve::WantsHoledFullGrid(address), rng);
}

std::vector<Candidate> CandidateMaker::Make(double cells, int shapes, Rng& rng) {
    return make(cells, shapes, false, rng);
}

std::vector<Candidate> CandidateMaker::make(double cells, int wanted, bool holedFullGrid, Rng& rng) {
    std::vector<Candidate> out;
    ShapeMaker maker(rng);
    int shapes = 0;
    // Only shapes with a known line count towards wanted. The attempt limit ends the loop when
    // shapes keep failing, so the result can hold fewer outlines than asked for, or none.
    for (int attempt = 0; attempt < ShapeAttemptsPerShape * wanted && shapes < wanted; ++attempt) {
        const auto [columns, rows] =
            holedFullGrid ? std::pair{Shape::MaxColumns, Shape::MaxRows} : pickRectangle(cells, rng);
        const auto shape = holedFullGrid ? maker.MakeHoled(columns, rows) : maker.Make(columns, rows);
        if (!shape) continue;
        auto line = AnyLine(*shape);
        if (!line) continue;
        ++shapes;
        addStarts(*shape, std::move(*line), rng, out);
    }
    return out;
}

int CandidateMaker::shapesFor(const StageAddress& address) {
    if (DifficultyCurve::WantsHoledFullGrid(address)) return HoledFullGridShapes;
    const double progress = DifficultyCurve::Position(address) / DifficultyCurve::End;
    // Squaring keeps the count low for most of the game: halfway along it is 8 + 24 * 0.25 = 14,
    // at the end 32.
    return FewestShapes + static_cast<int>(std::lround((MostShapes - FewestShapes) * progress * progress));
}

std::optional<std::vector<int>> CandidateMaker::AnyLine(const Shape& shape) {
    // A cell with one neighbour must be an end of every covering line, so try those first.
    std::vector<int> order;
    for (Mask cells = shape.Cells(); cells; cells &= cells - 1) {
        const int cell = std::countr_zero(cells);
        const bool deadEnd = std::popcount(Shape::Around(Mask{1} << cell, shape.Cells())) == 1;
        order.insert(deadEnd ? order.begin() : order.end(), cell);
    }
    // Each start gets the full search budget. An empty result can therefore mean that the searches
    // ran out, not that no line exists.
    for (int start : order) {
        PathSolver solver(shape, SearchBudget);
        if (auto line = solver.Solve(start)) return line;
    }
    return std::nullopt;
}

void CandidateMaker::addStarts(const Shape& shape, std::vector<int> line, Rng& rng,
                               std::vector<Candidate>& out) {
    RandomPath random(shape, std::move(line));
    random.Mix(rng);
    std::vector<int> starts;
    // Allows 18 tries for 6 different starts, as a shuffled line may begin at a cell already used.
    // The rating depends only on shape and start, so a repeated start would add nothing new.
    for (int tries = 0; tries < 3 * StartsPerShape && static_cast<int>(starts.size()) < StartsPerShape;
         ++tries) {
        random.Shuffle(rng, shape.CellCount());
        std::vector<int> path = random.Line();
        if (rng.Chance(0.5)) std::reverse(path.begin(), path.end());
        if (std::find(starts.begin(), starts.end(), path.front()) != starts.end()) continue;
        starts.push_back(path.front());
        Stage stage(shape, std::move(path));
        const Rating rating = DifficultyRater::Rate(shape, stage.Start());
        // The stage is copied, not moved, because stage.Key() is read after it in the same list.
        out.push_back({stage, rating, stage.Key(), shape.Key()});
    }
}

} // namespace Stages
