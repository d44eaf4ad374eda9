#pragma once

#include "core/stagemaker/CalendarDay.h"
#include "core/stagemaker/Candidate.h"

namespace Stages {

// The stage of one calendar day, made on the device by the same maker and rater as the shipped
// stages, from the date alone: every player gets the same stage on the same date. Its
// difficulty follows the week, gentle on Monday and hardest on Sunday.
class DailyStage {
public:
    // Where a weekday (0 Monday .. 6 Sunday) stands on the shipped stages' scale of levels
    // played: Monday at the middle of Beginner, Sunday at the middle of Master, evenly between.
    static double Position(int weekday);
    static Candidate Make(const CalendarDay& day);
};

} // namespace Stages
