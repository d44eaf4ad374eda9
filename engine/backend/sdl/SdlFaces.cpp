/*
 * Starts SDL_ttf and opens three faces in the constructor, leaving the fallback face to the first
 * call of fallback() that finds its file no longer arriving. The flags _fallbackTried and
 * _fallbackAwaited record how far that has got: fallback() sets them, and fallbackCame() reports
 * the end of a wait once.
 */
#include "engine/backend/sdl/SdlFaces.h"

#include "engine/Log.h"

#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

TTF_Font* openFace(const std::string& path, const char* setting) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), 32);
    if (!font)
        throw std::runtime_error(std::string("cannot open the font ") + setting + " \"" + path +
                                 "\": " + TTF_GetError());
    return font;
}

} // namespace

SdlFaces::SdlFaces(const Paths& paths, std::function<bool()> fallbackArriving)
    : _fallbackPath(paths.fallback), _fallbackArriving(std::move(fallbackArriving)) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    try {
        _regular = openFace(paths.regular, "FontPath");
        _bold = openFace(paths.bold, "FontBoldPath");
        _display = openFace(paths.display, "FontDisplayPath");
        // The display face is drawn only large (titles, headings), where hinting changes little
        // and a TrueType face's hinting program costs more than drawing its outlines.
        TTF_SetFontHinting(_display, TTF_HINTING_NONE);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the cleanup is here.
        // _display is not listed: it is opened last, so a failed opening leaves it null.
        for (TTF_Font* font : {_regular, _bold})
            if (font) TTF_CloseFont(font);
        TTF_Quit();
        throw;
    }
}

SdlFaces::~SdlFaces() {
    // Faces must be closed before TTF_Quit().
    for (TTF_Font* font : {_regular, _bold, _display, _fallback})
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* SdlFaces::fallback() {
    if (_fallbackTried) return _fallback;
    if (!_fallbackPath.empty() && _fallbackArriving()) {
        // _fallbackTried stays false here, so a later call asks again.
        _fallbackAwaited = true;
        return nullptr;
    }
    // Set before opening, so a file that fails to open is neither tried nor logged again.
    _fallbackTried = true;
    if (_fallbackPath.empty()) return nullptr;
    _fallback = TTF_OpenFont(_fallbackPath.c_str(), 32);
    if (!_fallback)
        Log::error("cannot open the font FontFallbackPath \"" + _fallbackPath + "\": " + TTF_GetError() +
                   "; letters the faces lack show as boxes");
    return _fallback;
}

bool SdlFaces::fallbackCame() {
    if (!_fallbackAwaited || _fallbackArriving()) return false;
    _fallbackAwaited = false;
    return true;
}

} // namespace Engine
