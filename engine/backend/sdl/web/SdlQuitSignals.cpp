#include "engine/backend/sdl/SdlQuitSignals.h"

namespace Engine {

// A page gets no signals: the browser ends it, and its hidden and closing events run the game's
// background path instead. Nor does its frame loop wait here: the browser calls each frame.
SdlQuitSignals::SdlQuitSignals() = default;
SdlQuitSignals::~SdlQuitSignals() = default;

void SdlQuitSignals::waitUntil(Clock::time_point, int) const {}

// One thread: what could wake the page runs between its frames.
void SdlQuitSignals::wake() const {}

bool SdlQuitSignals::takePending() {
    return false;
}

} // namespace Engine
