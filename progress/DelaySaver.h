#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>

namespace Progress {

// Coalesces saves: the first request starts a 30-second timer, requests while it runs add
// nothing, and the one save at its end writes everything changed so far. A pending save is
// written at once when the app goes to the background or quits. A save that fails stays pending.
class DelaySaver : public Engine::Component {
public:
    static constexpr float DelayInSeconds = 30.0f;

    // Performs the save.
    std::function<void()> Save;

    void DelaySave();
    void CancelCurrentDelaySaveIfAny();
    bool IsPending() const { return _currentCor.isRunning(); }

    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    Engine::Routine delaySave();
    void saveNowIfPending();
    // A failed save is logged, not raised into the frame loop, and pending again.
    void invokeSave();

    Engine::RoutineHandle _currentCor;
};

} // namespace Progress
