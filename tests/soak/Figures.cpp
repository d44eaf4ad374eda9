/*
 * Adds up and prints the counters of a soak. A counter added to the struct needs a line in both
 * functions here: left out of the sum it would lose the other side's count, and left out of the
 * printout it would go unseen.
 */
#include "tests/soak/Figures.h"

namespace Soak {

Figures& Figures::operator+=(const Figures& other) {
    sessions += other.sessions;
    endedByThemselves += other.endedByThemselves;
    killsAtRandom += other.killsAtRandom;
    killsAfterCompletion += other.killsAfterCompletion;
    killsAfterCompletionOnDisk += other.killsAfterCompletionOnDisk;
    killsDuringWrite += other.killsDuringWrite;
    killsInsideAWrite += other.killsInsideAWrite;
    completionsSeen += other.completionsSeen;
    linesByTouch += other.linesByTouch;
    newInstalls += other.newInstalls;
    quitsAfterCompletion += other.quitsAfterCompletion;
    secondGames += other.secondGames;
    unreadableStores += other.unreadableStores;
    lostCompletions += other.lostCompletions;
    failedRestarts += other.failedRestarts;
    failedRuns += other.failedRuns;
    return *this;
}

void Figures::Print(std::ostream& out) const {
    // The three kinds exclude one another, so they can be added: 5 at random, 3 after a completion
    // and 2 during a write make 10. The on-disk and inside-a-write counts stay out, because they
    // only describe kills further and would count them twice.
    const int kills = killsAtRandom + killsAfterCompletion + killsDuringWrite;
    out << sessions << " sessions, " << kills << " SIGKILLs (" << killsAtRandom << " at random, "
        << killsAfterCompletion << " right after a completion (" << killsAfterCompletionOnDisk
        << " with it on disk), " << killsDuringWrite << " during a store write, " << killsInsideAWrite
        << " of them inside the write), " << endedByThemselves << " ended by themselves\n"
        << completionsSeen << " completions recorded, " << linesByTouch << " lines drawn by touch, "
        << newInstalls << " fresh installs, " << quitsAfterCompletion
        << " quits a few frames after a completion, " << secondGames << " second games on a folder in use\n"
        << unreadableStores << " unreadable stores, " << lostCompletions << " lost completions, "
        << failedRestarts << " failed restarts, " << failedRuns << " failed runs\n";
}

} // namespace Soak
