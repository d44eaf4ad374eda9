/*
 * Runs the whole game inside the call, then finishes up.
 */
#include "engine/backend/sdl/FrameLoop.h"

namespace Engine {

void FrameLoop::Run(SdlRunner& runner, std::function<void()> finish) {
    runner.run();
    finish();
}

} // namespace Engine
