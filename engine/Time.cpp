/*
 * Accumulates frame deltas into game time, apart from a steady clock that keeps running whatever
 * the frame loop does.
 */
#include "engine/Time.h"

#include <chrono>

namespace Engine {

namespace {
const auto programStart = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - programStart).count();
}

void Time::beginFrame(float delta) {
    _delta = delta;
    _time += delta;
    ++_frame;
}

void Time::reset() {
    _delta = 0;
    _time = 0;
    _frame = 0;
}

} // namespace Engine
