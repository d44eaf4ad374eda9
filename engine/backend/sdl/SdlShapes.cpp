#include "engine/backend/sdl/SdlShapes.h"

#include "engine/Log.h"
#include "engine/art/ShapeLibrary.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

// Textures kept beyond those on screen, the most recently drawn first: what a screen shows
// again soon after (a blink, a page back) is not made again.
constexpr size_t kTextureSlack = 1u << 20;
constexpr int kMaxSide = 4096;

// The number of quarter turns when the angle is one (within a hair), else -1.
int quarterTurns(float degrees) {
    // 450 degrees is 5 turns and gives 1; -90 is -1 turn, whose remainder -1 becomes 3 by the
    // added 4; 45 lies half a turn from a whole one and gives -1.
    const float turns = degrees / 90.f;
    const float nearest = std::round(turns);
    if (std::abs(turns - nearest) > 1e-3f) return -1;
    return ((int(nearest) % 4) + 4) % 4;
}

SDL_Rect usedArea(const PixelImage& image) {
    // The maxima are inclusive and start at -1, which is still there when no pixel shows.
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.alpha(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

} // namespace

SdlShapes::SdlShapes(SDL_Renderer* renderer) : _renderer(renderer), _textures(kTextureSlack) {}

void SdlShapes::endFrame() {
    _textures.endFrame();
    // A mask serves the tints of its frame and of the next, where a fade wants it again; one
    // wanted later is cheap to make again.
    _lastMasks = std::move(_masks);
    _masks.clear();
}

const SdlShapes::Mask& SdlShapes::mask(const std::string& key, const std::string& shape, int width,
                                       int height, int turns) {
    if (const auto found = _masks.find(key); found != _masks.end()) return found->second;
    if (const auto last = _lastMasks.find(key); last != _lastMasks.end())
        return _masks.emplace(key, std::move(last->second)).first->second;
    Mask m;
    m.image = ShapeLibrary::rasterise(shape, width, height, turns);
    m.used = usedArea(m.image);
    return _masks.emplace(key, std::move(m)).first->second;
}

SdlShapes::Placed SdlShapes::texture(const std::string& shape, int width, int height, int turns, int slice,
                                     Color tint) {
    // A nine-slice source is the shape in the smallest square box that holds its corners.
    const int w = slice ? 2 * slice + 1 : width, h = slice ? 2 * slice + 1 : height;
    const std::string maskKey =
        shape + '|' + std::to_string(w) + 'x' + std::to_string(h) + '@' + std::to_string(turns);
    const Uint8 r = Color::byte(tint.r), g = Color::byte(tint.g), b = Color::byte(tint.b),
                a = Color::byte(tint.a);
    const std::string key =
        maskKey + (slice ? "/9#" : "#") + std::to_string(Uint32(a) << 24 | Uint32(r) << 16 | g << 8 | b);
    const SDL_Rect whole{0, 0, width, height};
    SDL_Rect box;
    if (SDL_Texture* cached = _textures.find(key, &box)) return {cached, slice ? whole : box, slice};
    const Mask& m = mask(maskKey, shape, w, h, turns);
    if (m.used.w == 0) return {};
    // A source keeps its margins, where the slices are cut; its middle row and column are
    // repeated into the band.
    const SDL_Rect part =
        slice ? SDL_Rect{0, 0, 2 * slice + SdlCopy::SliceBand, 2 * slice + SdlCopy::SliceBand} : m.used;
    const auto from = [slice](int at) {
        return at < slice ? at : at < slice + SdlCopy::SliceBand ? slice : at - SdlCopy::SliceBand + 1;
    };
    // Premultiplied by nothing: the tint times the shape's grey, and the tint's alpha times its
    // coverage as alpha.
    const auto tone = [](Uint8 c, uint8_t level) { return Uint32((c * level + 127) / 255); };
    std::vector<Uint32> pixels(size_t(part.w) * size_t(part.h));
    for (int y = 0; y < part.h; ++y) {
        for (int x = 0; x < part.w; ++x) {
            const uint8_t* p = slice ? m.image.at(from(x), from(y)) : m.image.at(part.x + x, part.y + y);
            pixels[size_t(y) * size_t(part.w) + size_t(x)] =
                tone(a, p[3]) << 24 | tone(r, p[0]) << 16 | tone(g, p[1]) << 8 | tone(b, p[2]);
        }
    }
    SDL_Texture* t =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, part.w, part.h);
    if (!t) {
        Log::error(std::string("cannot create a texture: ") + SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(t, nullptr, pixels.data(), part.w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return {_textures.insert(key, t, part), slice ? whole : part, slice};
}

SdlCopy SdlShapes::place(const DrawCommand& c) {
    if (c.color.a <= 0 || c.size.x <= 0 || c.size.y <= 0) return {};
    if (!ShapeLibrary::has(c.shape)) {
        if (_unknown.insert(c.shape).second) Log::warning("no shape named \"" + c.shape + "\"");
        return {};
    }
    const int turns = quarterTurns(c.angle);
    const bool swap = turns % 2 != 0 && turns > 0;
    // The box on screen. For quarter turns its edges, not its size, are rounded, so
    // neighbouring sprites share their edges exactly.
    const float fw = swap ? c.size.y : c.size.x, fh = swap ? c.size.x : c.size.y;
    float x0, y0;
    int w, h;
    if (turns >= 0) {
        x0 = std::round(c.center.x - fw * 0.5f), y0 = std::round(c.center.y - fh * 0.5f);
        w = int(std::round(c.center.x + fw * 0.5f) - x0), h = int(std::round(c.center.y + fh * 0.5f) - y0);
    } else {
        w = int(std::lround(c.size.x)), h = int(std::lround(c.size.y));
        x0 = c.center.x - float(w) * 0.5f, y0 = c.center.y - float(h) * 0.5f;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return {};
    const int slice = turns == 0 ? ShapeLibrary::sliceCorner(c.shape, w, h) : 0;
    const Placed placed = texture(c.shape, swap ? h : w, swap ? w : h, std::max(turns, 0), slice, c.color);
    if (!placed.texture) return {};
    SdlCopy copy{
        placed.texture,
        {x0 + float(placed.box.x), y0 + float(placed.box.y), float(placed.box.w), float(placed.box.h)}};
    copy.slice = placed.slice;
    // About the box centre, not the trimmed part's.
    if (turns < 0) copy.turn(c.angle, {c.center.x, c.center.y});
    return copy;
}

void SdlShapes::draw(const SdlCopy& copy) {
    if (copy.texture) copy.draw(_renderer);
}

} // namespace Engine
