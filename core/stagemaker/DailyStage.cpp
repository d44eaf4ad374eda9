#include "core/stagemaker/DailyStage.h"

#include "core/stagemaker/CandidateMaker.h"
#include "core/stagemaker/DifficultyCurve.h"
#include "core/stagemaker/Rng.h"

#include <cmath>
#include <stdexcept>

namespace Stages {

namespace {
// The daily stages' own stream, apart from the shipped stages' seed.
constexpr std::uint64_t DailySeed = 0xDA11'57A6'E000'0001ull;
// Outlines tried a day (six start cells each): enough to land near the plan, few enough to make
// the stage within a frame.
constexpr int Shapes = 4;
// A day whose outlines all fail (they never have) tries again with the next stream.
constexpr int Tries = 8;
} // namespace

double DailyStage::Position(int weekday) {
    const double monday = DifficultyCurve::Position({0, 3, 50}),
                 sunday = DifficultyCurve::Position({3, 3, 50});
    return monday + (sunday - monday) * weekday / 6.0;
}

Candidate DailyStage::Make(const CalendarDay& day) {
    const double position = Position(day.Weekday());
    const double planned = std::log1p(DifficultyCurve::DifficultyAt(position));
    for (int attempt = 0; attempt < Tries; ++attempt) {
        Rng rng(Rng::Mix(DailySeed + static_cast<std::uint64_t>(attempt),
                         static_cast<std::uint64_t>(day.Number())));
        const auto candidates = CandidateMaker::Make(DifficultyCurve::CellsAt(position), Shapes, rng);
        const Candidate* best = nullptr;
        for (const Candidate& c : candidates)
            if (!best || std::abs(std::log1p(c.Score.Difficulty) - planned) <
                             std::abs(std::log1p(best->Score.Difficulty) - planned))
                best = &c;
        if (best) return *best;
    }
    throw std::runtime_error("no daily stage for " + day.Text());
}

} // namespace Stages
