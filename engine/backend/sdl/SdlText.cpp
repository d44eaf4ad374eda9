#include "engine/backend/sdl/SdlText.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

constexpr size_t kBudgetBytes = 8u << 20;
constexpr int kMaxPixelSize = 512;

TTF_Font* openFont(const std::string& path, const char* setting) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), 32);
    if (!font)
        throw std::runtime_error(std::string("cannot open the font ") + setting + " \"" + path +
                                 "\": " + TTF_GetError());
    return font;
}

// Where the text sits along one axis of its box: 0 start, 1 middle, 2 end.
float alongAxis(float boxStart, float boxSize, float textSize, int where) {
    return std::round(boxStart + (boxSize - textSize) * float(where) * 0.5f);
}

int column(TextAlign align) {
    return int(align) % 3;
}
int row(TextAlign align) {
    return int(align) / 3;
}

} // namespace

SdlText::SdlText(SDL_Renderer* renderer, const std::string& regularPath, const std::string& boldPath)
    : _renderer(renderer), _cache(kBudgetBytes) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    try {
        _regular = openFont(regularPath, "FontPath");
        _bold = openFont(boldPath, "FontBoldPath");
    } catch (...) {
        if (_regular) TTF_CloseFont(_regular);
        TTF_Quit();
        throw;
    }
}

SdlText::~SdlText() {
    _cache.clear();
    TTF_CloseFont(_regular);
    TTF_CloseFont(_bold);
    TTF_Quit();
}

SDL_Texture* SdlText::texture(const DrawCommand& c, int pixelSize, int wrapWidth) {
    const int align = column(c.align);
    const std::string key = std::to_string(pixelSize) + (c.bold ? "b" : "r") + std::to_string(wrapWidth) +
                            ':' + std::to_string(align) + '|' + c.text;
    if (SDL_Texture* cached = _cache.find(key)) return cached;
    TTF_Font* font = c.bold ? _bold : _regular;
    TTF_SetFontSize(font, pixelSize);
    static const int wrapAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                    TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, wrapAlign[align]);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, c.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          Uint32(wrapWidth));
    if (!surface) return nullptr; // nothing visible, e.g. only spaces
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!t) {
        Log::error(std::string("cannot create a text texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return _cache.insert(key, t);
}

SdlCopy SdlText::place(const DrawCommand& c) {
    const int pixelSize = int(std::lround(c.fontSize));
    if (c.text.empty() || c.color.a <= 0 || pixelSize <= 0 || pixelSize > kMaxPixelSize) return {};
    // A box narrower than one letter is taken as "no width given": break at "\n" only.
    const int wrapWidth = c.size.x >= c.fontSize ? int(std::ceil(c.size.x)) : 0;
    SDL_Texture* t = texture(c, pixelSize, wrapWidth);
    if (!t) return {};
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    SdlCopy copy{t,
                 {alongAxis(c.center.x - c.size.x * 0.5f, c.size.x, float(w), column(c.align)),
                  alongAxis(c.center.y - c.size.y * 0.5f, c.size.y, float(h), row(c.align)), float(w),
                  float(h)}};
    if (std::abs(c.angle) >= 1e-3f) {
        // Turn about the box centre, where a rotated label's node is.
        copy.degrees = -double(c.angle);
        copy.pivot = {c.center.x - copy.dst.x, c.center.y - copy.dst.y};
    }
    return copy;
}

void SdlText::draw(const DrawCommand& c) {
    const SdlCopy copy = place(c);
    if (!copy.texture) return;
    const auto channel = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    SDL_SetTextureColorMod(copy.texture, channel(c.color.r), channel(c.color.g), channel(c.color.b));
    SDL_SetTextureAlphaMod(copy.texture, channel(c.color.a));
    copy.draw(_renderer);
}

SDL_Rect SdlText::box(const DrawCommand& c) {
    const SdlCopy copy = place(c);
    return copy.texture ? copy.box() : SDL_Rect{};
}

} // namespace Engine
