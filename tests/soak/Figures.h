#pragma once

#include <ostream>

namespace Soak {

// What a soak did and found. The last four must stay at zero.
struct Figures {
    int sessions = 0;
    int endedByThemselves = 0;
    int killsAtRandom = 0;
    int killsAfterCompletion = 0;
    int killsAfterCompletionOnDisk = 0; // of those, the ones whose completion was already on disk
    int killsDuringWrite = 0;
    int killsInsideAWrite = 0;    // a temporary file was left: the kill cut a write short
    int completionsSeen = 0;      // completions the program showed as recorded
    int linesByTouch = 0;         // lines a finger drew (more than the start cell)
    int newInstalls = 0;          // a lane started again from nothing after finishing its level
    int quitsAfterCompletion = 0; // sessions quit a few frames after their last cell
    int secondGames = 0;          // a second game started on the folder while a session played

    int unreadableStores = 0;
    int lostCompletions = 0;
    int failedRestarts = 0;
    int failedRuns = 0; // a crash, an error exit or a hang

    Figures& operator+=(const Figures& other);
    bool Clean() const { return unreadableStores + lostCompletions + failedRestarts + failedRuns == 0; }
    void Print(std::ostream& out) const;
};

} // namespace Soak
