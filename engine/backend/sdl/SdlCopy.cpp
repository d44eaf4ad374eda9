#include "engine/backend/sdl/SdlCopy.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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
    if (slice > 0)
        drawSliced(renderer);
    else if (degrees == 0)
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, degrees, &pivot, SDL_FLIP_NONE);
}

namespace {
// A run of pixels along an axis and where in the source it starts.
struct SlicePart {
    int to0, to1, from;
};

// Along an axis of `size` pixels from `at`: a corner, the band's copies end to end, a corner.
std::vector<SlicePart> sliceParts(int at, int size, int corner) {
    std::vector<SlicePart> parts{{at, at + corner, 0}};
    for (int to = at + corner; to < at + size - corner; to += SdlCopy::SliceBand)
        parts.push_back({to, std::min(to + SdlCopy::SliceBand, at + size - corner), corner});
    parts.push_back({at + size - corner, at + size, corner + SdlCopy::SliceBand});
    return parts;
}

// The part cut to [low, high), the clip along that axis.
std::optional<SlicePart> cut(const SlicePart& p, int low, int high) {
    const int a = std::max(p.to0, low), b = std::min(p.to1, high);
    if (a >= b) return std::nullopt;
    return SlicePart{a, b, p.from + (a - p.to0)};
}
} // namespace

void SdlCopy::drawSliced(SDL_Renderer* renderer) const {
    const int x = int(dst.x), y = int(dst.y), w = int(dst.w), h = int(dst.h);
    SDL_Rect clip{x, y, w, h};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect set;
        SDL_RenderGetClipRect(renderer, &set);
        if (!SDL_IntersectRect(&clip, &set, &clip)) return;
    }
    // Unscaled copies only: the renderer blends them on its fast path, every piece with the
    // same arithmetic as the whole shape drawn at once.
    const std::vector<SlicePart> columns = sliceParts(x, w, slice), rows = sliceParts(y, h, slice);
    for (const SlicePart& row : rows) {
        const auto v = cut(row, clip.y, clip.y + clip.h);
        if (!v) continue;
        for (const SlicePart& column : columns) {
            const auto u = cut(column, clip.x, clip.x + clip.w);
            if (!u) continue;
            const int width = u->to1 - u->to0, height = v->to1 - v->to0;
            const SDL_Rect src{u->from, v->from, width, height}, to{u->to0, v->to0, width, height};
            SDL_RenderCopy(renderer, texture, &src, &to);
        }
    }
}

bool SdlCopy::onWholePixels() const {
    return std::trunc(dst.x) == dst.x && std::trunc(dst.y) == dst.y && std::trunc(dst.w) == dst.w &&
           std::trunc(dst.h) == dst.h;
}

SDL_Rect SdlCopy::box() const {
    // Upright on whole pixels, a copy (scaled or not) fills exactly its box on every renderer.
    if (degrees == 0 && onWholePixels()) return {int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    const double rad = degrees * M_PI / 180, cs = std::cos(rad), sn = std::sin(rad);
    const double px = dst.x + pivot.x, py = dst.y + pivot.y;
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const auto& [cx, cy] : {std::pair{0.f, 0.f}, {dst.w, 0.f}, {0.f, dst.h}, {dst.w, dst.h}}) {
        const double dx = dst.x + cx - px, dy = dst.y + cy - py;
        const double x = px + dx * cs - dy * sn, y = py + dx * sn + dy * cs;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    const int left = int(std::floor(x0)) - kSpare, top = int(std::floor(y0)) - kSpare;
    return {left, top, int(std::ceil(x1)) + kSpare - left, int(std::ceil(y1)) + kSpare - top};
}

} // namespace Engine
