#include "engine/backend/sdl/SdlCanvas.h"

#include "engine/Log.h"
#include "engine/backend/sdl/SdlChangedArea.h"

namespace Engine {

SdlCanvas::~SdlCanvas() {
    if (_picture) SDL_DestroyTexture(_picture);
}

bool SdlCanvas::makePicture(int width, int height) {
    if (_picture) SDL_DestroyTexture(_picture);
    // Without alpha, as the window has none: blending into it keeps it opaque.
    _picture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!_picture) {
        Log::warning(std::string("no picture kept between frames, drawing each whole: ") + SDL_GetError());
        _targets = false;
        return false;
    }
    SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_NONE);
    _width = width, _height = height;
    return true;
}

std::vector<SDL_Rect> SdlCanvas::begin(const DrawList& frame, const std::vector<SDL_Rect>& boxes) {
    int width = 0, height = 0;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const SDL_Rect whole{0, 0, width, height};
    // Without a picture the window itself is drawn, whole, every frame.
    if (!_targets) return {whole};
    if (!_picture || width != _width || height != _height) {
        _holding = false;
        if (!makePicture(width, height)) return {whole};
    }
    SDL_SetRenderTarget(_renderer, _picture);
    if (!_holding || frame.clearColor != _held.clearColor) return {whole};
    return SdlChangedArea::between(_held, _heldBoxes, frame, boxes);
}

void SdlCanvas::hold(const DrawList& frame, std::vector<SDL_Rect> boxes, bool changed) {
    _unshown = _unshown || changed || !_picture;
    if (!_picture) return;
    _held = frame;
    _heldBoxes = std::move(boxes);
    _holding = true;
}

void SdlCanvas::show() {
    if (!_unshown) return;
    _unshown = false;
    if (_picture) {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _picture, nullptr, nullptr);
    }
    SDL_RenderPresent(_renderer);
    if (_picture) SDL_SetRenderTarget(_renderer, _picture);
}

void SdlCanvas::forget() {
    _holding = false;
    _unshown = true;
}

} // namespace Engine
