#include "sdk/FrameTimer.h"

#include "engine/App.h"
#include "engine/Routine.h"

namespace Sdk {

namespace {
Engine::Routine callAfter(float seconds, std::function<void()> call) {
    co_await Engine::WaitSeconds{seconds};
    call();
}
} // namespace

void FrameTimer::after(float seconds, std::function<void()> call) {
    Engine::App::get().routines().start(callAfter(seconds, std::move(call)), _alive);
}

} // namespace Sdk
