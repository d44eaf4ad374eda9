#pragma once

#include "tools/stages/StageLibrary.h"

#include <string>
#include <vector>

namespace Stages {

// The numbers behind the difficulty curve, per mode and level.
class StageStatistics {
public:
    // The middle value; the mean of the two middle ones for an even count; 0 for none.
    static double Median(std::vector<double> values);
    // A table with one line per level: median and range of cells, holes and difficulty, and the
    // median difficulty of the level's first and last stretch of stages. Unsound or misnamed
    // files are left out.
    static std::string Table(const std::vector<StageFile>& files);
    // The climb inside each level, one line per level: Spearman's rho of stage number against
    // the rater's score and against the search effort, the search effort's median over the
    // first and last stretch, the drops beyond the rater's noise and the worst drop.
    static std::string ClimbTable(const std::vector<StageFile>& files);
};

} // namespace Stages
