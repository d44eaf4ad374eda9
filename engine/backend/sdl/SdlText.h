#pragma once

#include "engine/DrawCommand.h"
#include "engine/TextExtent.h"
#include "engine/backend/sdl/SdlCopy.h"
#include "engine/backend/sdl/SdlFaces.h"
#include "engine/backend/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <string>

namespace Engine {

// Draws text commands with SDL2_ttf: white text rendered once per text, face, size and layout,
// then tinted. Lines break at "\n" and where a line would run past its box. A text with a letter
// its face lacks is drawn in the fallback face. It also tells where a text's pixels land (for
// the state report).
class SdlText {
public:
    // Without a fallback face a text with a letter its face lacks keeps its own face.
    SdlText(SDL_Renderer* renderer, std::unique_ptr<SdlFaces> faces);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Where a text lands, turned as it is; no texture when it draws nothing.
    SdlCopy place(const DrawCommand& text);
    // Draws a text where place() put it.
    void draw(const DrawCommand& text, const SdlCopy& copy);
    // A texture place() gave in the frame before is on screen in this one too.
    void keep(SDL_Texture* texture) { _cache.keep(texture); }
    // Where draw() would put the text, and in how many lines.
    std::optional<TextExtent> measure(const DrawCommand& text);
    void endFrame() { _cache.endFrame(); }
    // When the fallback face came after texts that needed it were laid in their own face: drops
    // every text's texture, so that each is laid again, and says so (the caller must not draw
    // one it placed before).
    bool dropTextsLaidWithoutFallback();
    const SdlTextureCache& cache() const { return _cache; }

private:
    struct Laid {
        SDL_Texture* texture = nullptr;
        SDL_FRect box{};
        SDL_Rect ink{}; // the pixels the text shows, inside the texture
    };
    // The text's texture and where it goes; none when nothing would show.
    std::optional<Laid> lay(const DrawCommand& c);
    // ink: where, inside the texture, the text's pixels are.
    SDL_Texture* texture(const DrawCommand& c, int pixelSize, int wrapWidth, SDL_Rect* ink);
    // The command's face, or the fallback when that face lacks one of its letters.
    TTF_Font* font(const DrawCommand& c);

    SDL_Renderer* _renderer;
    std::unique_ptr<SdlFaces> _faces;
    SdlTextureCache _cache;
};

} // namespace Engine
