#pragma once

#include "engine/Routine.h"
#include "engine/RoutineState.h"

#include <memory>
#include <vector>

namespace Engine {

// Resumes routines whose waits are over. The frame loop calls tick() once after the updates
// and tickEndOfFrame() after drawing.
class RoutineScheduler {
public:
    RoutineHandle start(Routine routine, std::weak_ptr<void> owner, bool hasOwner = true);
    void tick();
    void tickEndOfFrame();
    void clear();
    size_t count() const { return _routines.size(); }
    // The game time at which the first routine resumes: now for one waiting on a frame or on a
    // routine that has ended, infinity when every routine waits on another (or none runs).
    double nextResume() const;

    // The scheduler running the routine being stepped right now (for nested waits).
    static RoutineScheduler* current();
    static const std::weak_ptr<void>& currentOwner();
    static bool currentHasOwner();

private:
    void run(const std::shared_ptr<RoutineState>& state);
    bool ready(const RoutineState& state, bool endOfFrame) const;
    void pass(bool endOfFrame);
    void sweep();

    std::vector<std::shared_ptr<RoutineState>> _routines;
};

} // namespace Engine
