/*
 * The timer, a pause and a quit all end in the same call of Save, and a running routine handle is
 * the only mark of a pending save.
 */
#include "progress/DelaySaver.h"

#include "engine/Log.h"

#include <exception>

namespace Progress {

void DelaySaver::DelaySave() {
    if (IsPending()) return;
    _currentCor = StartRoutine(delaySave());
}

Engine::Routine DelaySaver::delaySave() {
    co_await Engine::WaitSeconds{DelayInSeconds};
    // Cleared before saving, since a failed save calls DelaySave, which does nothing while one is
    // pending.
    _currentCor = {};
    invokeSave();
}

void DelaySaver::CancelCurrentDelaySaveIfAny() {
    if (!IsPending()) return;
    _currentCor.stop();
    _currentCor = {};
}

void DelaySaver::onApplicationPause(bool paused) {
    if (paused) saveNowIfPending();
}

void DelaySaver::onApplicationQuit() {
    saveNowIfPending();
}

void DelaySaver::saveNowIfPending() {
    if (!IsPending()) return;
    // Stops the timer first, so it cannot save again.
    CancelCurrentDelaySaveIfAny();
    invokeSave();
}

void DelaySaver::invokeSave() {
    if (!Save) return;
    try {
        Save();
    } catch (const std::exception& e) {
        Engine::Log::error(std::string("delayed save failed: ") + e.what() + "; it is tried again");
        // Pending again: the delay's end, the background and the quit each try once more.
        DelaySave();
    }
}

} // namespace Progress
