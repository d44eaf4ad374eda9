#pragma once

#include "core/stagemaker/StageAddress.h"

namespace Stages {

// The planned course of the game: how big and how hard each stage should be.
//
// Every address gets a position on one scale of "levels played": a level's middle lies one
// further on than the level before it, a mode starts two levels further on than the mode before
// it, and within a level the position climbs evenly across two levels' worth, from half a
// level before the level's own start to half a level past its end. So a level opens where the
// one before stood at its middle and climbs well beyond it (a climb a player feels, and more
// than the rater's noise), and each mode opens where level 3 of the mode before opens: a player
// releases the next mode after 250 stages of a mode, in the middle of its level 3.
class DifficultyCurve {
public:
    static constexpr double ModeStep = 2.0;
    // How many levels' worth of growth one level spans.
    static constexpr double LevelSpan = 2.0;
    // A level's opening and closing stretch of stages, compared to see that the level climbs.
    static constexpr int Stretch = 20;
    static constexpr double End =
        ModeStep * (StageAddress::ModeCount - 1) + StageAddress::LevelCount - 0.5 + LevelSpan / 2;

    static double Position(const StageAddress& address);
    // The plan at a position of the scale, 0 .. End.
    static double CellsAt(double position);
    static double DifficultyAt(double position);
    // From 4 cells at the very start to 45 at the very end.
    static double Cells(const StageAddress& address);
    // Grows exponentially: the same step in position multiplies the difficulty by the same
    // factor, and the factor grows towards the end.
    static double Difficulty(const StageAddress& address);
    // The closing stages of the last level: full 6 x 8 grids with holes.
    static bool WantsHoledFullGrid(const StageAddress& address);
};

} // namespace Stages
