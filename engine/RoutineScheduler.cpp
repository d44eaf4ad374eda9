/*
 * Steps routines and decides when each may go on. start() runs a routine to its first wait; after
 * that each pass resumes those that are ready, at most once, and then sweeps out the ended ones.
 * While a routine is stepped, a thread-local context names its scheduler and owner, which is how a
 * nested co_await finds where to start its child.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {
// What a routine being stepped passes on to the children it awaits. The owner is held weakly, so
// the context does not keep it alive.
struct Context {
    RoutineScheduler* scheduler = nullptr;
    std::weak_ptr<void> owner;
    bool hasOwner = false;
};
thread_local Context currentContext;
} // namespace

RoutineScheduler* RoutineScheduler::current() {
    return currentContext.scheduler;
}
const std::weak_ptr<void>& RoutineScheduler::currentOwner() {
    return currentContext.owner;
}
bool RoutineScheduler::currentHasOwner() {
    return currentContext.hasOwner;
}

RoutineHandle RoutineScheduler::start(Routine routine, std::weak_ptr<void> owner, bool hasOwner) {
    auto state = std::make_shared<RoutineState>();
    state->routine = std::move(routine);
    state->owner = std::move(owner);
    state->hasOwner = hasOwner;
    _routines.push_back(state);
    run(state); // a routine runs up to its first wait at once
    return RoutineHandle(state);
}

// Steps a routine once, then records how it ended or what it now waits for. An exception from the
// routine is logged here and finishes that routine alone.
void RoutineScheduler::run(const std::shared_ptr<RoutineState>& state) {
    // Steps nest when a routine awaits a child, so the parent's context must come back afterwards.
    // The restore is always reached because the promise captures the routine's exceptions.
    Context saved = currentContext;
    currentContext = {this, state->owner, state->hasOwner};
    bool alive = state->routine.step();
    currentContext = saved;
    if (auto error = state->routine.error()) {
        state->finished = true;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::error(std::string("routine ended with an error: ") + e.what());
        } catch (...) {
            Log::error("routine ended with an unknown error");
        }
        return;
    }
    if (!alive) {
        state->finished = true;
        return;
    }
    state->suspendedFrame = Time::frameCount();
    const Instruction& wait = state->routine.instruction();
    if (wait.kind == Instruction::Kind::Seconds) state->resumeAt = Time::time() + wait.seconds;
}

// Only EndOfFrame waits are ready in the end-of-frame pass, and they are ready in no other.
bool RoutineScheduler::ready(const RoutineState& state, bool endOfFrame) const {
    const Instruction& wait = state.routine.instruction();
    switch (wait.kind) {
    case Instruction::Kind::EndOfFrame:
        return endOfFrame;
    case Instruction::Kind::Seconds:
        // The small tolerance accepts a tick that falls short of resumeAt by no more than a
        // rounding error.
        return !endOfFrame && Time::time() + 1e-6 >= state.resumeAt;
    case Instruction::Kind::Routine:
        return !endOfFrame && (!wait.routine || wait.routine->ended());
    default:
        // A routine suspended in frame 10 resumes in frame 11 at the earliest, even if another
        // tick comes during frame 10. Yielded values take this branch too.
        return !endOfFrame && Time::frameCount() > state.suspendedFrame;
    }
}

double RoutineScheduler::nextResume() const {
    double first = std::numeric_limits<double>::infinity();
    for (const auto& state : _routines) {
        if (state->ended()) continue;
        const Instruction& wait = state->routine.instruction();
        if (wait.kind == Instruction::Kind::Seconds)
            first = std::min(first, state->resumeAt);
        else if (wait.kind != Instruction::Kind::Routine || !wait.routine || wait.routine->ended())
            return Time::time();
    }
    return first;
}

void RoutineScheduler::pass(bool endOfFrame) {
    // Routines started during the pass wait for the next one.
    const auto snapshot = _routines;
    for (const auto& state : snapshot) {
        // Checked at its turn, since a routine run earlier in this pass may have stopped this one
        // or released its owner.
        if (state->ended()) continue;
        if (ready(*state, endOfFrame)) run(state);
    }
    sweep();
}

void RoutineScheduler::tick() {
    pass(false);
}
void RoutineScheduler::tickEndOfFrame() {
    pass(true);
}

void RoutineScheduler::sweep() {
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) {
        if (!s->ended()) return false;
        s->finished = true;
        s->routine = Routine(); // frees the coroutine frame now that nothing runs it
        return true;
    });
}

// Marking before sweeping makes handles held elsewhere report that their routines no longer run.
void RoutineScheduler::clear() {
    for (auto& s : _routines)
        s->stopped = true;
    sweep();
}

} // namespace Engine
