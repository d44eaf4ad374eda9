/*
 * Compares two frames command by command, at equal indexes, to find what must be redrawn.
 * between() gathers the boxes of differing pairs through add(), which keeps an area's rectangles
 * from overlapping; unchangedBelow() counts the equal pairs before the first difference. Each
 * landings list is indexed like its frame's commands, so it must be at least as long.
 */
#include "engine/backend/sdl/SdlChangedArea.h"

#include <algorithm>

namespace Engine {

std::vector<SDL_Rect> SdlChangedArea::between(const DrawList& before,
                                              const std::vector<SdlLanding>& beforeLandings,
                                              const DrawList& after,
                                              const std::vector<SdlLanding>& afterLandings) {
    std::vector<SDL_Rect> area;
    const size_t count = std::max(before.commands.size(), after.commands.size());
    for (size_t i = 0; i < count; ++i) {
        // With 3 commands before and 5 after, indexes 3 and 4 have only a new box to add.
        const bool was = i < before.commands.size(), is = i < after.commands.size();
        if (was && is &&
            SdlLanding::alike(before.commands[i], beforeLandings[i], after.commands[i], afterLandings[i]))
            continue;
        // What was drawn there must go, and what is drawn now must come.
        if (was) add(area, beforeLandings[i].box);
        if (is) add(area, afterLandings[i].box);
    }
    return area;
}

size_t SdlChangedArea::unchangedBelow(const DrawList& before, const std::vector<SdlLanding>& beforeLandings,
                                      const DrawList& after, const std::vector<SdlLanding>& afterLandings) {
    const size_t count = std::min(before.commands.size(), after.commands.size());
    size_t i = 0;
    while (i < count &&
           SdlLanding::alike(before.commands[i], beforeLandings[i], after.commands[i], afterLandings[i]))
        ++i;
    return i;
}

void SdlChangedArea::add(std::vector<SDL_Rect>& area, SDL_Rect box) {
    if (SDL_RectEmpty(&box)) return;
    // A merged box may now reach others: keep merging until it touches none.
    for (auto it = area.begin(); it != area.end();) {
        if (SDL_HasIntersection(&*it, &box)) {
            SDL_UnionRect(&*it, &box, &box);
            area.erase(it);
            // The box has grown and erase has invalidated the iterator, so the search starts over;
            // each restart leaves one rectangle fewer, so it ends.
            it = area.begin();
        } else {
            ++it;
        }
    }
    area.push_back(box);
    // A seventh rectangle collapses the area into one that encloses them all.
    if (area.size() > MaxRects) {
        SDL_Rect all = area.front();
        for (const SDL_Rect& r : area)
            SDL_UnionRect(&all, &r, &all);
        area.assign(1, all);
    }
}

} // namespace Engine
