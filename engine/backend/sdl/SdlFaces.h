#pragma once

#include "engine/DrawCommand.h"

#include <SDL_ttf.h>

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
    // opened. The fallback is opened when a text first needs it.
    explicit SdlFaces(const Paths& paths);
    ~SdlFaces();
    SdlFaces(const SdlFaces&) = delete;
    SdlFaces& operator=(const SdlFaces&) = delete;

    // The command's own face.
    TTF_Font* of(const DrawCommand& c) const { return c.display ? _display : c.bold ? _bold : _regular; }
    // None when there is no fallback or it cannot be opened (logged once).
    TTF_Font* fallback();

private:
    TTF_Font* _regular = nullptr;
    TTF_Font* _bold = nullptr;
    TTF_Font* _display = nullptr;
    std::string _fallbackPath;
    TTF_Font* _fallback = nullptr;
    bool _fallbackTried = false;
};

} // namespace Engine
