/*
 * Maps an address to a position, and a position to a planned size and difficulty. Cells and
 * Difficulty both go through Position, so they stay in step.
 */
#include "core/stagemaker/DifficultyCurve.h"

#include <algorithm>
#include <cmath>

namespace Stages {

namespace {
constexpr double FirstCells = 4.0, LastCells = 45.0, CellsBend = 0.7;
constexpr double FirstDifficulty = 3.0, LastDifficulty = 400.0, DifficultyBend = 1.0;
constexpr int HoledFullGridStages = 20;
} // namespace

double DifficultyCurve::Position(const StageAddress& address) {
    const double middle = ModeStep * address.Mode + (address.Level - 0.5);
    // The clamp keeps the first level from starting at -0.5, where the fractional power in CellsAt
    // would give NaN.
    const double low = std::max(0.0, middle - LevelSpan / 2), high = middle + LevelSpan / 2;
    return low + (high - low) * (address.Number - 1) / (StageAddress::StageCount - 1);
}

double DifficultyCurve::Cells(const StageAddress& address) {
    return CellsAt(Position(address));
}

double DifficultyCurve::Difficulty(const StageAddress& address) {
    return DifficultyAt(Position(address));
}

double DifficultyCurve::CellsAt(double position) {
    // A bend below 1 makes growth fastest early: halfway along, the plan is already about 29
    // cells.
    return FirstCells + (LastCells - FirstCells) * std::pow(position / End, CellsBend);
}

double DifficultyCurve::DifficultyAt(double position) {
    const double first = std::log1p(FirstDifficulty), last = std::log1p(LastDifficulty);
    // Interpolates on a log scale, so halfway between 3 and 400 is about 39, not 201.
    return std::expm1(first + (last - first) * std::pow(position / End, DifficultyBend));
}

bool DifficultyCurve::WantsHoledFullGrid(const StageAddress& address) {
    return address.Mode == StageAddress::ModeCount - 1 && address.Level == StageAddress::LevelCount &&
           address.Number > StageAddress::StageCount - HoledFullGridStages;
}

} // namespace Stages
