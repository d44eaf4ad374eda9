#pragma once

#include "engine/DrawList.h"
#include "engine/backend/sdl/SdlLanding.h"

#include <SDL.h>

#include <vector>

namespace Engine {

// The part of the window a new frame changes: the boxes of the commands that were added, went
// away or land differently from the frame drawn before, as a few rectangles. Boxes that overlap merge;
// past a handful of rectangles they all merge into one, so a busy frame costs one pass.
class SdlChangedArea {
public:
    static constexpr size_t MaxRects = 6;

    // Where each command of each frame lands.
    static std::vector<SDL_Rect> between(const DrawList& before,
                                         const std::vector<SdlLanding>& beforeLandings, const DrawList& after,
                                         const std::vector<SdlLanding>& afterLandings);
    // How many commands at the bottom of `after` land as in `before`.
    static size_t unchangedBelow(const DrawList& before, const std::vector<SdlLanding>& beforeLandings,
                                 const DrawList& after, const std::vector<SdlLanding>& afterLandings);
    // Adds a box to an area, merging as above.
    static void add(std::vector<SDL_Rect>& area, SDL_Rect box);
};

} // namespace Engine
