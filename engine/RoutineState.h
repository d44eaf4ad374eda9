#pragma once

#include "engine/Routine.h"

#include <memory>

namespace Engine {

// Book-keeping the scheduler keeps for one running routine.
struct RoutineState {
    Routine routine;
    std::weak_ptr<void> owner;
    bool hasOwner = false;
    bool stopped = false;
    bool finished = false;
    long long suspendedFrame = 0;
    double resumeAt = 0;

    bool ownerGone() const { return hasOwner && owner.expired(); }
    bool ended() const { return finished || stopped || ownerGone(); }
};

} // namespace Engine
