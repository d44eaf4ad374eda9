/*
 * Turns text commands into tinted copies of cached white textures. Placing and measuring both go
 * through lay(), which rejects texts that show nothing, gets a texture from the cache or renders
 * one, and aligns it in the command's box. Drawing then only sets colour and opacity. The faces
 * are shared by all texts and hold their size and alignment as state, so these are set again
 * before each use.
 */
#include "engine/backend/sdl/SdlText.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// 512 KB that textures off screen may take beyond those drawn in the frame.
constexpr size_t kSlackBytes = 512u << 10;
constexpr int kMaxPixelSize = 512;

// The UTF-8 letter at i, moving i past it; a broken sequence reads as one replacement letter.
Uint32 nextLetter(const std::string& text, size_t& i) {
    // Unsigned, so that bytes from 0x80 up compare as such and do not turn negative.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead >= 0x80 && more == 0) return 0xFFFD;
    // The mask keeps the lead byte's own bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 more bytes. For C3
    // A9 that gives 3, then 3 << 6 | 0x29 = 0xE9.
    Uint32 letter = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 0; k < more; ++k, ++i) {
        // i stays on the byte that broke the sequence, so the next call reads it as a letter of
        // its own.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        letter = letter << 6 | (byte(i) & 0x3F);
    }
    return letter;
}

// Where the text sits along one axis of its box: 0 start, 1 middle, 2 end.
float alongAxis(float boxStart, float boxSize, float textSize, int where) {
    // A 40 wide text in the middle of a box from 10, 100 wide, starts at 10 + 60 * 0.5 = 40. A
    // text larger than its box gets a negative rest and sticks out. Rounding keeps the start on a
    // whole pixel.
    return std::round(boxStart + (boxSize - textSize) * float(where) * 0.5f);
}

// The alignments count row by row, three to a row: 5 is column 2 (right), row 1 (middle).
int column(TextAlign align) {
    return int(align) % 3;
}
int row(TextAlign align) {
    return int(align) / 3;
}

// The smallest box holding every pixel a rendered text surface shows.
SDL_Rect inkOf(SDL_Surface* surface) {
    // Without the lock the pixels cannot be read, so the whole surface counts as ink.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {0, 0, surface->w, surface->h};
    // Starts inside out, so that the first visible pixel sets all four edges; x1 still at -1
    // afterwards means there was none.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    const Uint32 alpha = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are pitch bytes apart, which may be more than 4 bytes for each pixel of the width.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (row[x] & alpha) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (x1 < 0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

} // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::unique_ptr<SdlFaces> faces)
    : _renderer(renderer), _faces(std::move(faces)), _cache(kSlackBytes) {}

SdlText::~SdlText() {
    // The textures go before the faces stop SDL_ttf.
    _cache.clear();
}

// The first missing letter settles the face for the whole text, so one text never mixes two.
// Control characters such as "\n" are not looked up, as a face need not have them.
TTF_Font* SdlText::font(const DrawCommand& c) {
    TTF_Font* own = _faces->of(c);
    for (size_t i = 0; i < c.text.size();) {
        const Uint32 letter = nextLetter(c.text, i);
        if (letter >= ' ' && !TTF_GlyphIsProvided32(own, letter)) {
            TTF_Font* other = _faces->fallback();
            return other ? other : own;
        }
    }
    return own;
}

SDL_Texture* SdlText::texture(const DrawCommand& c, int pixelSize, int wrapWidth, SDL_Rect* ink) {
    const int align = column(c.align);
    // Holds what shapes the pixels but not the colour, which is tinted in later: a bold, centred
    // "Play" of 24 pixels in a width of 200 is "24b200:1|Play". The text comes last, so nothing in
    // it can be mistaken for another field.
    const std::string key = std::to_string(pixelSize) +
                            (c.display ? "d"
                             : c.bold  ? "b"
                                       : "r") +
                            std::to_string(wrapWidth) + ':' + std::to_string(align) + '|' + c.text;
    if (SDL_Texture* cached = _cache.find(key, ink)) return cached;
    TTF_Font* font = this->font(c);
    TTF_SetFontSize(font, pixelSize);
    static const int wrapAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                    TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, wrapAlign[align]);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, c.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          Uint32(wrapWidth));
    if (!surface) return nullptr; // nothing visible, e.g. only spaces
    // Measured before the surface is freed, and stored with the texture so that a later find()
    // gives it back without another scan.
    const SDL_Rect drawn = inkOf(surface);
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!t) {
        Log::error(std::string("cannot create a text texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (ink) *ink = drawn;
    // From here the cache owns the texture and may destroy it once it is off screen.
    return _cache.insert(key, t, drawn);
}

// The keys do not tell which face a text was rendered in, so the texts concerned cannot be picked
// out and all of them go.
bool SdlText::dropTextsLaidWithoutFallback() {
    if (!_faces->fallbackCame()) return false;
    _cache.clear();
    return true;
}

std::optional<SdlText::Laid> SdlText::lay(const DrawCommand& c) {
    // The limits apply to the rounded size: 0.4 becomes 0 and draws nothing, 512.4 becomes 512 and
    // still passes.
    const int pixelSize = int(std::lround(c.fontSize));
    if (c.text.empty() || c.color.a <= 0 || pixelSize <= 0 || pixelSize > kMaxPixelSize) return std::nullopt;
    // A box narrower than one letter is taken as "no width given": break at "\n" only.
    const int wrapWidth = c.size.x >= c.fontSize ? int(std::ceil(c.size.x)) : 0;
    SDL_Rect ink{};
    SDL_Texture* t = texture(c, pixelSize, wrapWidth, &ink);
    if (!t) return std::nullopt;
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    // The box has the texture's own size, not the command's, so the text is never stretched. The
    // command gives its centre, hence the half size taken off to reach the start corner.
    return Laid{t,
                {alongAxis(c.center.x - c.size.x * 0.5f, c.size.x, float(w), column(c.align)),
                 alongAxis(c.center.y - c.size.y * 0.5f, c.size.y, float(h), row(c.align)), float(w),
                 float(h)},
                ink};
}

// Measures the text upright, leaving out the command's angle. Going through lay() also marks the
// texture as drawn this frame, or renders it if need be.
std::optional<TextExtent> SdlText::measure(const DrawCommand& c) {
    const std::optional<Laid> laid = lay(c);
    if (!laid) return std::nullopt;
    TTF_Font* f = font(c);
    // A cached texture leaves the face at whatever size the last rendered text set, so the line
    // skip needs the size set again.
    TTF_SetFontSize(f, int(std::lround(c.fontSize)));
    const int lineSkip = std::max(1, TTF_FontLineSkip(f));
    const SDL_Rect& ink = laid->ink;
    // The line count is the texture's height in line skips, rounded: 61 pixels at a skip of 30 are
    // 2 lines.
    return TextExtent{{laid->box.x + float(ink.x), laid->box.y + float(ink.y), float(ink.w), float(ink.h)},
                      std::max(1, int(std::lround(laid->box.h / float(lineSkip))))};
}

SdlCopy SdlText::place(const DrawCommand& c) {
    const std::optional<Laid> laid = lay(c);
    if (!laid) return {};
    SdlCopy copy{laid->texture, laid->box};
    // Turns about the centre of the command's box, which for a text aligned to a side is not the
    // texture's own. Smaller angles count as upright.
    if (std::abs(c.angle) >= 1e-3f) copy.turn(c.angle, {c.center.x, c.center.y});
    return copy;
}

void SdlText::draw(const DrawCommand& c, const SdlCopy& copy) {
    if (!copy.texture) return;
    // Set at every draw, as commands of different colours may share one texture.
    SDL_SetTextureColorMod(copy.texture, Color::byte(c.color.r), Color::byte(c.color.g),
                           Color::byte(c.color.b));
    SDL_SetTextureAlphaMod(copy.texture, Color::byte(c.color.a));
    copy.draw(_renderer);
}

} // namespace Engine
