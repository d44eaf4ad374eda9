/*
 * Fills the grid with one cell per stage and turns a tap on a cell into an event that carries
 * mode, level and number. Init creates the cells, and Display then looks up the player's progress
 * for one mode and level and gives each cell its number and state. The mode and level are kept,
 * because a tapped cell supplies only its number.
 */
#include "screens/stagenumber/StageNumberList.h"

#include "progress/GameConfig.h"
#include "progress/PreferenceHelper.h"

#include <stdexcept>

namespace Screens {

using Progress::PreferenceHelper;
using Progress::StageMode;

void StageNumberList::Init() {
    for (int i = 0; i < C::GameConfig::MaxStage; ++i)
        addItem()->Init();
}

// Needs the cells from Init and is meant to run once for them, since each call adds a click
// handler to every cell. Progress is read before the loop, so an unknown mode throws before a cell
// is touched.
void StageNumberList::Display(StageMode mode, int level) {
    _mode = mode;
    _level = level;
    const std::vector<bool> flags = getStageCompleteState(mode, level);
    const int unlockedMax = getUnlockMaxStage(mode, level);
    for (int i = 0; i < Count(); ++i) {
        StageNumber* cell = getItem(i);
        // Flags may be fewer than cells; a cell past their end counts as not passed. With 3 flags,
        // index 5 is not passed, and its number is 6.
        const bool passed = static_cast<size_t>(i) < flags.size() && flags[static_cast<size_t>(i)];
        cell->Display(i + 1, StageNumber::StateOf(passed, i + 1, unlockedMax));
        cell->OnClicked.add([this](StageNumber* clicked) { selectStageNumber(clicked); });
    }
}

std::vector<bool> StageNumberList::getStageCompleteState(StageMode mode, int level) {
    switch (mode) {
    case StageMode::Beginner:
        return PreferenceHelper::GetStageCompleteStateBeginner(level);
    case StageMode::Expert:
        return PreferenceHelper::GetStageCompleteStateExpert(level);
    case StageMode::Professional:
        return PreferenceHelper::GetStageCompleteStateProfessional(level);
    case StageMode::Master:
        return PreferenceHelper::GetStageCompleteStateMaster(level);
    default:
        throw std::logic_error("Mode not found");
    }
}

// The highest open number, which StateOf weighs against each cell's own number. A new mode needs a
// case here and in getStageCompleteState, or Display throws.
int StageNumberList::getUnlockMaxStage(StageMode mode, int level) {
    switch (mode) {
    case StageMode::Beginner:
        return PreferenceHelper::GetUnlockedMaxStageBeginner(level);
    case StageMode::Expert:
        return PreferenceHelper::GetUnlockedMaxStageExpert(level);
    case StageMode::Professional:
        return PreferenceHelper::GetUnlockedMaxStageProfessional(level);
    case StageMode::Master:
        return PreferenceHelper::GetUnlockedMaxStageMaster(level);
    default:
        throw std::logic_error("Mode not found");
    }
}

// Does not look at the cell's state, so it relies on the cell to report only taps that should
// count.
void StageNumberList::selectStageNumber(StageNumber* stageNumber) {
    OnStageNumberClicked(_mode, _level, stageNumber->Number());
}

} // namespace Screens
