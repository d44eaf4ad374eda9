#include "sdk/FrameTimer.h"

#include "engine/App.h"
#include "engine/Routine.h"

namespace Sdk {

namespace {
// An unowned call belongs to the timer alone; an owned one also ends with its owner.
Engine::Routine callAfter(float seconds, std::weak_ptr<Engine::LifeToken> owner, bool owned,
                          std::function<void()> call) {
    co_await Engine::WaitSeconds{seconds};
    if (owned) {
        const auto token = owner.lock();
        if (!token || !token->alive()) co_return;
    }
    call();
}
} // namespace

void FrameTimer::after(float seconds, std::function<void()> call) {
    Engine::App::get().routines().start(callAfter(seconds, {}, false, std::move(call)), _alive);
}

void FrameTimer::after(float seconds, std::weak_ptr<Engine::LifeToken> owner, std::function<void()> call) {
    Engine::App::get().routines().start(callAfter(seconds, std::move(owner), true, std::move(call)), _alive);
}

} // namespace Sdk
