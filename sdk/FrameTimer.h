#pragma once

#include <functional>
#include <memory>

namespace Sdk {

// How the stand-ins complete their calls "later": on the frame thread, after some seconds of game
// time, so scripted runs with a fixed step see the same frames every time. A call still pending
// when its timer is destroyed never happens, so a completion never outlives the stand-in that
// owns the timer.
class FrameTimer {
public:
    // Needs a running App.
    void after(float seconds, std::function<void()> call);

private:
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

} // namespace Sdk
