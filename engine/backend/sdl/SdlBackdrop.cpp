#include "engine/backend/sdl/SdlBackdrop.h"

namespace Engine {

SdlBackdrop::SdlBackdrop(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlBackdrop::~SdlBackdrop() {
    if (_texture) SDL_DestroyTexture(_texture);
}

void SdlBackdrop::drop() {
    _holding = false;
    _count = 0;
}

void SdlBackdrop::follow(size_t unchanged, size_t commands) {
    const bool steady = unchanged > 0 && unchanged < commands && unchanged == _lastUnchanged;
    // Something under it changed, the animation went elsewhere, or more under it now stays as it
    // is: a new one is taken.
    if (unchanged < _count || (_missed && !_used) || (steady && unchanged > _count)) drop();
    if (_count == 0 && steady) _count = unchanged;
    _lastUnchanged = unchanged;
    _used = _missed = false;
}

bool SdlBackdrop::covers(const SDL_Rect& region) const {
    SDL_Rect inside;
    return _holding && SDL_IntersectRect(&region, &_rect, &inside) && SDL_RectEquals(&inside, &region);
}

void SdlBackdrop::restore(const SDL_Rect& region) {
    const SDL_Rect from{region.x - _rect.x, region.y - _rect.y, region.w, region.h};
    SDL_RenderCopy(_renderer, _texture, &from, &region);
    _used = true;
}

std::optional<SDL_Rect> SdlBackdrop::growTo(const SDL_Rect& region, SDL_Point window) {
    if (_count == 0) return std::nullopt;
    if (_holding && !SDL_HasIntersection(&region, &_rect)) {
        _missed = true;
        return std::nullopt;
    }
    const SDL_Rect whole{0, 0, window.x, window.y};
    SDL_Rect want{region.x - Margin, region.y - Margin, region.w + 2 * Margin, region.h + 2 * Margin};
    if (_holding) SDL_UnionRect(&want, &_rect, &want);
    if (!SDL_IntersectRect(&want, &whole, &want)) return std::nullopt;
    // A backdrop for much of the window would cost its memory for little: the animation is
    // then no small one.
    if (size_t(want.w) * size_t(want.h) * 4 > size_t(window.x) * size_t(window.y)) return std::nullopt;
    return want;
}

bool SdlBackdrop::take(const SDL_Rect& rect) {
    const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(_renderer));
    if (!_texture || rect.w > _width || rect.h > _height) {
        // Made a little larger than asked and kept when dropped: one taken anew as the
        // animation wanders (or for the next one) reuses it, leaving the heap no holes.
        if (_texture) SDL_DestroyTexture(_texture);
        _width = rect.w + Margin, _height = rect.h + Margin;
        _texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STREAMING, _width, _height);
    }
    const SDL_Rect part{0, 0, rect.w, rect.h};
    void* pixels = nullptr;
    int pitch = 0;
    bool read = _texture && SDL_LockTexture(_texture, &part, &pixels, &pitch) == 0;
    if (read) {
        read = SDL_RenderReadPixels(_renderer, &rect, format, pixels, pitch) == 0;
        SDL_UnlockTexture(_texture);
    }
    if (!read) {
        drop();
        return false;
    }
    // Copied as it is: it is what the picture held there.
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    _rect = rect;
    _holding = _used = true;
    return true;
}

} // namespace Engine
