#pragma once

#include "engine/DrawList.h"
#include "engine/backend/sdl/SdlLanding.h"

#include <SDL.h>

#include <vector>

namespace Engine {

// What the window shows, kept between frames together with the frame it holds: a new frame is
// drawn only where it differs from the one held, and only the rectangles drawn since the window
// was last shown are sent to it, so a still screen costs nothing and a small animation little.
// Where the window keeps its pixels (SdlWindowPicture: the software renderer's surface, the
// browser's canvas) the frame is drawn into it; other renderers keep the picture in a texture and
// copy it whole to the window to show it. One without render targets keeps nothing: every frame
// is then drawn whole.
class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Makes the picture the drawing target and tells where `frame` (landing as given) must be
    // drawn: everywhere after a change of window size or clear colour, else where it lands
    // differently from the frame held.
    std::vector<SDL_Rect> begin(const DrawList& frame, const std::vector<SdlLanding>& landings);
    // After drawing `area` (what begin gave): the frame the picture now holds.
    void hold(const DrawList& frame, std::vector<SdlLanding> landings, const std::vector<SDL_Rect>& area);
    // The frame the picture holds and where its commands landed (null when it holds none): a
    // command that comes again lands where it did.
    const DrawList* held() const { return _holding ? &_held : nullptr; }
    const std::vector<SdlLanding>& heldLandings() const { return _heldLandings; }
    // The picture's size in pixels.
    SDL_Point size() const { return {_width, _height}; }
    // Shows the picture in the window where it changed since it was last shown.
    void show();
    // The window rectangles the last show sent (the whole window for a renderer that copies it
    // whole); empty when it had nothing to show.
    const std::vector<SDL_Rect>& shown() const { return _shown; }
    // The picture or the window lost its content: the next frame is drawn and shown whole.
    void forget();

private:
    enum class Keeper { Window, Texture, Nothing };

    bool makeTexture();

    SDL_Renderer* _renderer;
    Keeper _keeper = Keeper::Nothing;
    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
    bool _holding = false; // whether _held is what the picture shows
    DrawList _held;
    std::vector<SdlLanding> _heldLandings;
    // Drawn but not yet shown, inside the window.
    std::vector<SDL_Rect> _unshown;
    std::vector<SDL_Rect> _shown;
};

} // namespace Engine
