#pragma once

#include "engine/Compat.h"

#include <any>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

// Waits a routine can `co_await`.
struct WaitFrame {};
struct WaitEndOfFrame {};
struct WaitSeconds {
    float seconds = 0;
};

struct RoutineState;
class RoutineHandle;

// What a suspended routine waits for. A routine may also `co_yield` any value: the scheduler
// treats that as a one-frame wait, and a wrapper stepping the routine by hand can read it.
struct Instruction {
    enum class Kind { None, Frame, EndOfFrame, Seconds, Routine, Value };
    Kind kind = Kind::None;
    float seconds = 0;
    std::shared_ptr<RoutineState> routine;
    std::any value;
};

// A C++20 coroutine that spans frames. It does nothing until handed to a scheduler (through
// Component::StartRoutine / Node::StartRoutine), which runs it to its first wait at once and
// resumes it each time its wait is over. It is stopped with its owner.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Instruction instruction;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(Compat::coroutine_handle<promise_type>::from_promise(*this));
        }
        Compat::suspend_always initial_suspend() noexcept { return {}; }
        Compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <typename V> Compat::suspend_always yield_value(V&& value) {
            instruction = {Instruction::Kind::Value, 0, nullptr, std::any(std::forward<V>(value))};
            return {};
        }
        Compat::suspend_always await_transform(WaitFrame);
        Compat::suspend_always await_transform(WaitEndOfFrame);
        Compat::suspend_always await_transform(WaitSeconds wait);
        Compat::suspend_always await_transform(Routine child);
        Compat::suspend_always await_transform(const RoutineHandle& running);
        Compat::suspend_always await_transform(Instruction forwarded);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Runs the routine up to its next suspension. Returns false once it has ended.
    bool step();
    bool done() const { return !_handle || _handle.done(); }
    bool valid() const { return static_cast<bool>(_handle); }
    const Instruction& instruction() const { return _handle.promise().instruction; }
    std::exception_ptr error() const { return _handle ? _handle.promise().error : nullptr; }

private:
    explicit Routine(Compat::coroutine_handle<promise_type> h) : _handle(h) {}
    Compat::coroutine_handle<promise_type> _handle;
};

// A running routine as seen from outside: wait on it, ask whether it still runs, stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool isRunning() const;
    void stop() const;
    const std::shared_ptr<RoutineState>& state() const { return _state; }
    explicit operator bool() const { return static_cast<bool>(_state); }

private:
    std::shared_ptr<RoutineState> _state;
};

} // namespace Engine
