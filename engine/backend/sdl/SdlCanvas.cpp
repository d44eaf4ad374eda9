#include "engine/backend/sdl/SdlCanvas.h"

#include "engine/Log.h"
#include "engine/backend/sdl/SdlChangedArea.h"
#include "engine/backend/sdl/SdlWindowPicture.h"

namespace Engine {

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return;
    if (SdlWindowPicture::Kept(info.name))
        _keeper = Keeper::Window;
    else if (info.flags & SDL_RENDERER_TARGETTEXTURE)
        _keeper = Keeper::Texture;
}

SdlCanvas::~SdlCanvas() {
    if (_texture) SDL_DestroyTexture(_texture);
}

bool SdlCanvas::makeTexture() {
    if (_texture) SDL_DestroyTexture(_texture);
    // Without alpha, as the window has none: blending into it keeps it opaque.
    _texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (!_texture) {
        Log::warning(std::string("no picture kept between frames, drawing each whole: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    return true;
}

std::vector<SDL_Rect> SdlCanvas::begin(const DrawList& frame, const std::vector<SdlLanding>& landings) {
    // The window's size in pixels; asked of the window while the picture is the target, since
    // switching the target away and back costs a round trip to the GPU (in a browser, several
    // milliseconds every frame).
    int width = 0, height = 0;
    if (SDL_GetRenderTarget(_renderer))
        SDL_GetWindowSizeInPixels(SDL_RenderGetWindow(_renderer), &width, &height);
    else
        SDL_GetRendererOutputSize(_renderer, &width, &height);
    if (width != _width || height != _height) {
        // A new size: the window's surface is new, and so must the texture be.
        _width = width, _height = height;
        _holding = false;
        SDL_SetRenderTarget(_renderer, nullptr);
        if (_keeper == Keeper::Texture && !makeTexture()) _keeper = Keeper::Nothing;
    }
    if (_keeper == Keeper::Texture && SDL_GetRenderTarget(_renderer) != _texture)
        SDL_SetRenderTarget(_renderer, _texture);
    if (!_holding || frame.clearColor != _held.clearColor) return {SDL_Rect{0, 0, width, height}};
    return SdlChangedArea::between(_held, _heldLandings, frame, landings);
}

void SdlCanvas::hold(const DrawList& frame, std::vector<SdlLanding> landings,
                     const std::vector<SDL_Rect>& area) {
    const SDL_Rect window{0, 0, _width, _height};
    for (SDL_Rect drawn : area)
        if (SDL_IntersectRect(&drawn, &window, &drawn)) SdlChangedArea::add(_unshown, drawn);
    if (_keeper == Keeper::Nothing) return;
    _held = frame;
    _heldLandings = std::move(landings);
    _holding = true;
}

void SdlCanvas::show() {
    _shown.clear();
    if (_unshown.empty()) return;
    if (_keeper == Keeper::Window) {
        // The rectangles alone: sending the whole window for a blinking icon kept the display
        // server busy at every frame.
        SDL_RenderFlush(_renderer);
        SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(_renderer), _unshown.data(), int(_unshown.size()));
        _shown = std::move(_unshown);
        _unshown.clear();
        return;
    }
    _unshown.clear();
    _shown.assign(1, SDL_Rect{0, 0, _width, _height});
    if (_keeper == Keeper::Texture) {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    }
    SDL_RenderPresent(_renderer);
    if (_keeper == Keeper::Texture) SDL_SetRenderTarget(_renderer, _texture);
}

void SdlCanvas::forget() {
    _holding = false;
    _unshown.clear();
    SdlChangedArea::add(_unshown, SDL_Rect{0, 0, _width, _height});
}

} // namespace Engine
