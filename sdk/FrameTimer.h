#pragma once

#include "engine/Handle.h"

#include <functional>
#include <memory>

namespace Sdk {

// How the stand-ins complete their calls "later", as a real SDK answers from its own code: on
// the frame thread once some seconds of game time have passed, after that frame's updates (with
// 0: the frame's own, when asked before them), never inside the call that asked, so scripted
// runs with a fixed step see the same frames every time. Calls due in the same frame run in the
// order asked. A call still pending when its timer is destroyed
// never happens, so a completion never outlives the stand-in that owns the timer.
class FrameTimer {
public:
    // Needs a running App.
    void after(float seconds, std::function<void()> call);
    // The same, dropped too when the SDK object that owner belongs to has ended by then.
    void after(float seconds, std::weak_ptr<Engine::LifeToken> owner, std::function<void()> call);

private:
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

} // namespace Sdk
