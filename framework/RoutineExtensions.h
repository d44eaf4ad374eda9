#pragma once

#include "engine/Routine.h"

#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

namespace Framework {

// Runs a routine that may produce a result: the routine `co_yield`s a value of type T to
// report it (which ends it), or raises an error. Its other waits work unchanged.
class RoutineExtensions {
public:
    // The result type of a routine run only so that its error can be caught.
    struct NoResult {};

    template <typename T> struct RoutineResult {
        // The wrapper routine, to wait on.
        Engine::RoutineHandle handle;
        T returnVal{};
        // An error raised by the inner routine, or null.
        std::exception_ptr e;

        // The result; re-raises the inner routine's error if there was one.
        const T& Value() const {
            if (e) std::rethrow_exception(e);
            return returnVal;
        }
    };

    // Starts routine on owner (anything with StartRoutine: a node or a component) and returns
    // at once; the result fills in as the routine runs.
    template <typename T = NoResult, typename Owner>
    static std::shared_ptr<RoutineResult<T>> StartRoutine(Owner& owner, Engine::Routine routine) {
        auto result = std::make_shared<RoutineResult<T>>();
        result->handle = owner.StartRoutine(wrap<T>(std::move(routine), result));
        return result;
    }

private:
    // Steps the inner routine by hand so that a produced T or an error can be caught; any other
    // wait (or value) is handed on to the scheduler.
    template <typename T>
    static Engine::Routine wrap(Engine::Routine inner, std::shared_ptr<RoutineResult<T>> result) {
        for (;;) {
            const bool alive = inner.step();
            if (std::exception_ptr error = inner.error()) {
                result->e = error;
                co_return;
            }
            if (!alive) co_return;
            const Engine::Instruction& produced = inner.instruction();
            if (produced.kind == Engine::Instruction::Kind::Value && produced.value.type() == typeid(T)) {
                result->returnVal = std::any_cast<T>(produced.value);
                co_return;
            }
            co_await Engine::Instruction(produced);
        }
    }
};

} // namespace Framework
