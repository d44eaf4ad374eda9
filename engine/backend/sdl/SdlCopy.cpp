/*
 * Places a texture in the window, upright or turned about a pivot, and works out which pixels that
 * touches from the same box, angle and pivot that draw it.
 */
#include "engine/backend/sdl/SdlCopy.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {
constexpr int kSpare = 2;
} // namespace

// dst must be set first: the pivot is stored relative to its corner.
void SdlCopy::turn(float angle, SDL_FPoint about) {
    degrees = -double(angle);
    pivot = {about.x - dst.x, about.y - dst.y};
}

void SdlCopy::draw(SDL_Renderer* renderer) const {
    if (degrees == 0)
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, degrees, &pivot, SDL_FLIP_NONE);
}

SDL_Rect SdlCopy::box() const {
    const double rad = degrees * M_PI / 180, cs = std::cos(rad), sn = std::sin(rad);
    const double px = dst.x + pivot.x, py = dst.y + pivot.y;
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const auto& [cx, cy] : {std::pair{0.f, 0.f}, {dst.w, 0.f}, {0.f, dst.h}, {dst.w, dst.h}}) {
        const double dx = dst.x + cx - px, dy = dst.y + cy - py;
        const double x = px + dx * cs - dy * sn, y = py + dx * sn + dy * cs;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    // Rounding goes outward before the spare is added: an unturned 4 by 2 copy at (10, 10) gives
    // {8, 8, 8, 6}.
    const int left = int(std::floor(x0)) - kSpare, top = int(std::floor(y0)) - kSpare;
    return {left, top, int(std::ceil(x1)) + kSpare - left, int(std::ceil(y1)) + kSpare - top};
}

} // namespace Engine
