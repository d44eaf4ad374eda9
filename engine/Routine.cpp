/*
 * Turns each co_await into an Instruction stored in the promise, where the scheduler reads it once
 * the routine has suspended. Routine owns its coroutine frame and destroys it; RoutineHandle only
 * shares the scheduler's state for it.
 */
#include "engine/Routine.h"

#include "engine/RoutineScheduler.h"

#include <stdexcept>

namespace Engine {

using Kind = Instruction::Kind;

Compat::suspend_always Routine::promise_type::await_transform(WaitFrame) {
    instruction = {Kind::Frame, 0, nullptr, {}};
    return {};
}

Compat::suspend_always Routine::promise_type::await_transform(WaitEndOfFrame) {
    instruction = {Kind::EndOfFrame, 0, nullptr, {}};
    return {};
}

Compat::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    instruction = {Kind::Seconds, wait.seconds, nullptr, {}};
    return {};
}

// The child starts under the same owner as its parent and runs to its first wait before the parent
// suspends. Even if it ends right there, the parent still suspends and goes on in a later pass.
Compat::suspend_always Routine::promise_type::await_transform(Routine child) {
    RoutineScheduler* scheduler = RoutineScheduler::current();
    if (!scheduler) throw std::logic_error("a routine can only await another routine while it is scheduled");
    RoutineHandle running = scheduler->start(std::move(child), RoutineScheduler::currentOwner(),
                                             RoutineScheduler::currentHasOwner());
    instruction = {Kind::Routine, 0, running.state(), {}};
    return {};
}

Compat::suspend_always Routine::promise_type::await_transform(const RoutineHandle& running) {
    instruction = {Kind::Routine, 0, running.state(), {}};
    return {};
}

Compat::suspend_always Routine::promise_type::await_transform(Instruction forwarded) {
    instruction = std::move(forwarded);
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(o._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::step() {
    if (done()) return false;
    // Clears the previous wait, so that a routine which ends does not leave an old one behind.
    _handle.promise().instruction = {};
    _handle.resume();
    return !_handle.done();
}

bool RoutineHandle::isRunning() const {
    return _state && !_state->ended();
}

// Only sets a flag; the coroutine frame is freed later, when the scheduler sweeps.
void RoutineHandle::stop() const {
    if (_state) _state->stopped = true;
}

} // namespace Engine
