#pragma once

#include "engine/DrawCommand.h"

#include <SDL_ttf.h>

#include <functional>
#include <string>

namespace Engine {

// The faces texts are drawn in, opened with SDL2_ttf, which starts with them and stops when they
// go: the screen face, its bold, the display face, and the fallback for letters those lack.
// Nothing here needs a window, so they may be opened on another thread while SDL starts.
class SdlFaces {
public:
    // Font files: the screen face, its bold, the display face and the fallback.
    struct Paths {
        std::string regular, bold, display, fallback;
    };

    // Throws std::runtime_error naming the font when the screen, bold or display face cannot be
    // opened. The fallback is opened when a text first needs it; while `fallbackArriving` says
    // its file is still on its way, such a text keeps its own face until it comes.
    SdlFaces(const Paths& paths, std::function<bool()> fallbackArriving);
    ~SdlFaces();
    SdlFaces(const SdlFaces&) = delete;
    SdlFaces& operator=(const SdlFaces&) = delete;

    // The command's own face.
    TTF_Font* of(const DrawCommand& c) const { return c.display ? _display : c.bold ? _bold : _regular; }
    // None when there is no fallback, it cannot be opened (logged once) or it is still on its way.
    TTF_Font* fallback();
    // Once: true when a text asked for the fallback while it was on its way, and it has come.
    bool fallbackCame();

private:
    TTF_Font* _regular = nullptr;
    TTF_Font* _bold = nullptr;
    TTF_Font* _display = nullptr;
    std::string _fallbackPath;
    std::function<bool()> _fallbackArriving;
    TTF_Font* _fallback = nullptr;
    bool _fallbackTried = false;
    bool _fallbackAwaited = false;
};

} // namespace Engine
