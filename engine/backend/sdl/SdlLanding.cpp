/*
 * Compares two draw commands by the result of placing them, plus their kind, colour and clip, so
 * differences lost in rounding don't count.
 */
#include "engine/backend/sdl/SdlLanding.h"

#include <cstdint>

namespace Engine {

namespace {

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
    // Exact comparison works for quarter turns because SdlShapes::place rounds the edges: at width
    // 4, centres 10.1 and 10.2 both start at 8.
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameBox(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameCopy(const SdlCopy& a, const SdlCopy& b) {
    return a.texture == b.texture && sameRect(a.dst, b.dst) && a.degrees == b.degrees &&
           a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y && a.slice == b.slice;
}

// The colour as it reaches the renderer.
uint32_t bytes(const Color& c) {
    // Widened before shifting, as a byte of 128 or more shifted by 24 would overflow a signed int.
    return uint32_t(Color::byte(c.r)) << 24 | uint32_t(Color::byte(c.g)) << 16 |
           uint32_t(Color::byte(c.b)) << 8 | Color::byte(c.a);
}

bool sameColour(const Color& a, const Color& b) {
    return a == b || bytes(a) == bytes(b);
}

} // namespace

bool SdlLanding::alike(const DrawCommand& a, const SdlLanding& landsA, const DrawCommand& b,
                       const SdlLanding& landsB) {
    // The clipped flags already match here, so a's speaks for both; unclipped commands may hold
    // different clips.
    return a.kind == b.kind && sameCopy(landsA.copy, landsB.copy) && sameBox(landsA.box, landsB.box) &&
           sameColour(a.color, b.color) && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

} // namespace Engine
