#pragma once

#include "engine/DrawCommand.h"
#include "engine/art/PixelImage.h"
#include "engine/backend/sdl/SdlCopy.h"
#include "engine/backend/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <set>
#include <string>
#include <unordered_map>

namespace Engine {

// Draws sprite commands. Each shape is rasterised at its pixel size (its mask), then tinted
// into a texture per colour, alpha included, trimmed to the pixels it covers: the software
// renderer then blends plain textures on its fast path (a texture modulated by an alpha falls to
// a generic blitter several times as slow) and skips the empty margins of thin pieces. A fade
// makes a texture per step from its mask, which is kept for the next frame. Quarter-turn
// rotations are baked into the mask, keeping cell pieces pixel-exact so they join without seams;
// other angles rotate the texture when it is drawn. A shape that can be nine-sliced (a panel) is
// drawn at every size from one small texture, so a panel that grows makes no texture per size.
// Textures are kept while they are on screen, and a few more; masks only for the frame they are
// made in and the next.
class SdlShapes {
public:
    explicit SdlShapes(SDL_Renderer* renderer);

    // Where a sprite lands; no texture when it draws nothing.
    SdlCopy place(const DrawCommand& sprite);
    // Draws a sprite where place() put it.
    void draw(const SdlCopy& copy);
    // A texture place() gave in the frame before is on screen in this one too.
    void keep(SDL_Texture* texture) { _textures.keep(texture); }
    void endFrame();
    const SdlTextureCache& cache() const { return _textures; }

private:
    // A tinted texture and where it sits inside the shape's box; for a nine-slice source, the
    // size of its corners.
    struct Placed {
        SDL_Texture* texture = nullptr;
        SDL_Rect box{};
        int slice = 0;
    };
    // A rasterised shape and the part of it that is not fully transparent.
    struct Mask {
        PixelImage image;
        SDL_Rect used{};
    };
    // slice: the corner size when the shape is drawn nine-sliced, else 0.
    Placed texture(const std::string& shape, int width, int height, int quarterTurns, int slice, Color tint);
    const Mask& mask(const std::string& key, const std::string& shape, int width, int height,
                     int quarterTurns);

    SDL_Renderer* _renderer;
    SdlTextureCache _textures;
    std::unordered_map<std::string, Mask> _masks;     // made or used in this frame
    std::unordered_map<std::string, Mask> _lastMasks; // in the frame before
    std::set<std::string> _unknown;                   // shapes already reported missing
};

} // namespace Engine
