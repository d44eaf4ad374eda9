#pragma once

#include "core/stagemaker/DifficultyRater.h"
#include "core/stagemaker/Stage.h"

#include <string>

namespace Stages {

// A rated stage the generator may place somewhere in the game.
struct Candidate {
    Stage Made;
    Rating Score;
    std::string Key;     // the stage as a player sees it
    std::string Outline; // its outline alone, to keep an outline from coming back too often
};

} // namespace Stages
