/*
 * Turns a sprite command into a texture and a place in the window, then draws it. place() settles
 * the turn and the pixel box, texture() looks for a tinted texture under a key of shape, size,
 * turn and colour, and only on a miss does mask() supply the rasterised shape to tint. draw()
 * takes the copy place() returned for the same command and adds the alpha, which is in no key. A
 * copy without a texture means there is nothing to draw, and draw() skips it.
 */
#include "engine/backend/sdl/SdlShapes.h"

#include "engine/Log.h"
#include "engine/art/ShapeLibrary.h"
#include "engine/backend/sdl/SdlChannel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

constexpr size_t kTextureBudget = 24u << 20;
constexpr size_t kMaskBudget = 16u << 20;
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

SdlShapes::SdlShapes(SDL_Renderer* renderer) : _renderer(renderer), _textures(kTextureBudget) {}

// The reference points into _masks and holds until a later call clears the map, so use it at once
// and do not keep it.
const SdlShapes::Mask& SdlShapes::mask(const std::string& key, const std::string& shape, int width,
                                       int height, int turns) {
    if (const auto found = _masks.find(key); found != _masks.end()) return found->second;
    // Masks are cheap to remake from their shapes; past the budget they all go at once.
    if (_maskBytes > kMaskBudget) {
        _masks.clear();
        _maskBytes = 0;
    }
    Mask m;
    m.image = ShapeLibrary::rasterise(shape, width, height, turns);
    m.used = usedArea(m.image);
    _maskBytes += m.image.rgba.size();
    return _masks.emplace(key, std::move(m)).first->second;
}

SdlShapes::Placed SdlShapes::texture(const std::string& shape, int width, int height, int turns, Color tint) {
    const std::string maskKey =
        shape + '|' + std::to_string(width) + 'x' + std::to_string(height) + '@' + std::to_string(turns);
    const Uint8 r = sdlChannel(tint.r), g = sdlChannel(tint.g), b = sdlChannel(tint.b);
    // The tint is keyed by its bytes, so colours that round alike share a texture.
    const std::string key = maskKey + '#' + std::to_string(r << 16 | g << 8 | b);
    SDL_Rect box;
    if (SDL_Texture* cached = _textures.find(key, &box)) return {cached, box};
    const Mask& m = mask(maskKey, shape, width, height, turns);
    if (m.used.w == 0) return {};
    // Premultiplied by nothing: the tint times the shape's grey, and its coverage as alpha.
    std::vector<Uint32> pixels(size_t(m.used.w) * size_t(m.used.h));
    for (int y = 0; y < m.used.h; ++y) {
        for (int x = 0; x < m.used.w; ++x) {
            const uint8_t* p = m.image.at(m.used.x + x, m.used.y + y);
            // Adding 127 rounds to the nearest: tint 200 on grey 127 is 99.6 and gives 100, not
            // 99.
            const auto tone = [&](Uint8 c, uint8_t grey) { return Uint32((c * grey + 127) / 255); };
            pixels[size_t(y) * size_t(m.used.w) + size_t(x)] =
                Uint32(p[3]) << 24 | tone(r, p[0]) << 16 | tone(g, p[1]) << 8 | tone(b, p[2]);
        }
    }
    SDL_Texture* t =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, m.used.w, m.used.h);
    if (!t) {
        Log::error(std::string("cannot create a texture: ") + SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(t, nullptr, pixels.data(), m.used.w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return {_textures.insert(key, t, m.used), m.used};
}

SdlCopy SdlShapes::place(const DrawCommand& c) {
    if (c.color.a <= 0 || c.size.x <= 0 || c.size.y <= 0) return {};
    if (!ShapeLibrary::has(c.shape)) {
        if (_unknown.insert(c.shape).second) Log::warning("no shape named \"" + c.shape + "\"");
        return {};
    }
    const int turns = quarterTurns(c.angle);
    // -1 % 2 is -1, so without the second test a free angle would count as swapped.
    const bool swap = turns % 2 != 0 && turns > 0;
    // The box on screen. For quarter turns its edges, not its size, are rounded, so
    // neighbouring sprites share their edges exactly.
    const float fw = swap ? c.size.y : c.size.x, fh = swap ? c.size.x : c.size.y;
    float x0, y0;
    int w, h;
    if (turns >= 0) {
        // Two boxes 4.5 wide centred at 10.2 and 14.7 meet at 12.45: both round that edge to 12,
        // and their widths become 4 and 5.
        x0 = std::round(c.center.x - fw * 0.5f), y0 = std::round(c.center.y - fh * 0.5f);
        w = int(std::round(c.center.x + fw * 0.5f) - x0), h = int(std::round(c.center.y + fh * 0.5f) - y0);
    } else {
        w = int(std::lround(c.size.x)), h = int(std::lround(c.size.y));
        x0 = c.center.x - float(w) * 0.5f, y0 = c.center.y - float(h) * 0.5f;
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return {};
    // A swapped box is swapped back, since the mask is asked for by the shape's size before its
    // turn. A free angle asks for turn 0, so turning a sprite freely needs no new texture.
    const Placed placed = texture(c.shape, swap ? h : w, swap ? w : h, std::max(turns, 0), c.color);
    if (!placed.texture) return {};
    SdlCopy copy{
        placed.texture,
        {x0 + float(placed.box.x), y0 + float(placed.box.y), float(placed.box.w), float(placed.box.h)}};
    if (turns < 0) {
        // Turn about the box centre, not the trimmed part's.
        copy.degrees = -double(c.angle);
        copy.pivot = {c.center.x - copy.dst.x, c.center.y - copy.dst.y};
    }
    return copy;
}

void SdlShapes::draw(const DrawCommand& c, const SdlCopy& copy) {
    if (!copy.texture) return;
    // Sprites of different alpha share the texture, so this is set before each copy.
    SDL_SetTextureAlphaMod(copy.texture, sdlChannel(c.color.a));
    copy.draw(_renderer);
}

} // namespace Engine
