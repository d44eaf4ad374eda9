#pragma once

#include "engine/DrawList.h"

#include <SDL.h>

#include <vector>

namespace Engine {

// What the window shows, kept between frames together with the frame it holds: a new frame is
// drawn only where it differs from the one held, and the window is shown anew only when its
// picture changed, so a still screen costs next to nothing. Where the window keeps its pixels
// (SdlWindowPicture: the software renderer's surface, the browser's canvas) the frame is drawn
// into it; other renderers keep the picture in a texture and copy it to the window to show it. One without
// render targets keeps nothing: every frame is then drawn whole.
class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Makes the picture the drawing target and tells where `frame` (with a box per command)
    // must be drawn: everywhere after a change of window size or clear colour, else where it
    // differs from the frame held.
    std::vector<SDL_Rect> begin(const DrawList& frame, const std::vector<SDL_Rect>& boxes);
    // After drawing: the frame the picture now holds.
    void hold(const DrawList& frame, std::vector<SDL_Rect> boxes, bool changed);
    // Shows the picture in the window, when it changed since it was last shown.
    void show();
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
    std::vector<SDL_Rect> _heldBoxes;
    bool _unshown = false;
};

} // namespace Engine
