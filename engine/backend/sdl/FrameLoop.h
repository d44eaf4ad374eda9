#pragma once

#include "engine/backend/sdl/SdlRunner.h"

#include <functional>

namespace Engine {

// Who drives the frames, which differs by platform. The desktop loops until the app quits,
// waiting between frames, and then calls `finish`. The browser must get control back after
// every frame: there Run hands the runner to the page, which calls in once per display refresh
// (a frame when one is due at the app's rate) but not through a still screen, which rests until
// an event, a call from the page or what is due; Run returns at once; the runner and whatever
// `finish` holds live on with the page, and `finish` runs if the app ever quits.
class FrameLoop {
public:
    static void Run(SdlRunner& runner, std::function<void()> finish);
};

} // namespace Engine
