#include "engine/backend/sdl/SdlCopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace Engine {

namespace {
constexpr int kSpare = 2;
} // namespace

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
// One of the three parts of a nine-slice along an axis: where it lands, and where in the source
// it comes from (the middle part stretches its one pixel).
struct SlicePart {
    int to0, to1, from;
    bool stretched;
};

// The part cut to [low, high), the clip along that axis: the renderer is handed no copy to clip,
// since clipping a stretched copy shrinks its source with the box and can lose its one pixel.
std::optional<std::pair<SDL_Rect, SDL_Rect>> cut(const SlicePart& x, const SlicePart& y,
                                                 const SDL_Rect& clip) {
    const auto along = [](const SlicePart& p, int low, int high) -> std::optional<std::array<int, 3>> {
        const int a = std::max(p.to0, low), b = std::min(p.to1, high);
        if (a >= b) return std::nullopt;
        return std::array<int, 3>{a, b - a, p.stretched ? p.from : p.from + (a - p.to0)};
    };
    const auto h = along(x, clip.x, clip.x + clip.w), v = along(y, clip.y, clip.y + clip.h);
    if (!h || !v) return std::nullopt;
    const SDL_Rect src{(*h)[2], (*v)[2], x.stretched ? 1 : (*h)[1], y.stretched ? 1 : (*v)[1]};
    return std::pair{src, SDL_Rect{(*h)[0], (*v)[0], (*h)[1], (*v)[1]}};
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
    const auto parts = [this](int at, int size) {
        return std::array<SlicePart, 3>{SlicePart{at, at + slice, 0, false},
                                        SlicePart{at + slice, at + size - slice, slice, true},
                                        SlicePart{at + size - slice, at + size, slice + 1, false}};
    };
    const auto columns = parts(x, w), rows = parts(y, h);
    for (const SlicePart& row : rows)
        for (const SlicePart& column : columns)
            if (const auto piece = cut(column, row, clip))
                SDL_RenderCopy(renderer, texture, &piece->first, &piece->second);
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
    const int left = int(std::floor(x0)) - kSpare, top = int(std::floor(y0)) - kSpare;
    return {left, top, int(std::ceil(x1)) + kSpare - left, int(std::ceil(y1)) + kSpare - top};
}

} // namespace Engine
