#pragma once

#include "tools/stages/LevelClimb.h"
#include "tools/stages/StageLibrary.h"

#include <string>
#include <vector>

namespace Stages {

// Checks a whole stage folder: every address present, no stage twice (also turned or
// mirrored), and the difficulty curve. Each fault is one line that starts with the file
// or level it is about.
class LibraryChecker {
public:
    static std::vector<std::string> Check(const std::vector<StageFile>& files);
    // The curve alone, over a full set of measured stages indexed by StageAddress::Ordinal.
    static std::vector<std::string> CheckCurve(const std::vector<LevelClimb::Measured>& stages);

private:
    // Inside one level: the stages climb on both measures, none drops below the stages before it.
    static void checkClimb(const std::string& level, const std::vector<LevelClimb::Measured>& stages,
                           std::vector<std::string>& faults);
};

} // namespace Stages
