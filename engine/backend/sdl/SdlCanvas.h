#pragma once

#include "engine/DrawList.h"

#include <SDL.h>

#include <vector>

namespace Engine {

// The picture the window shows, kept in a texture between frames together with the frame it
// holds: a new frame is drawn only where it differs from the one held, and the window is shown
// anew only when the picture changed, so a still screen costs next to nothing. A renderer
// without render targets holds nothing: every frame is then drawn whole.
class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Makes the picture the drawing target and tells where `frame` (with a box per command)
    // must be drawn: everywhere after a change of window size or clear colour, else where it
    // differs from the frame held.
    std::vector<SDL_Rect> begin(const DrawList& frame, const std::vector<SDL_Rect>& boxes);
    // After drawing: the frame the picture now holds.
    void hold(const DrawList& frame, std::vector<SDL_Rect> boxes, bool changed);
    // Copies the picture to the window and shows it, when it changed since it was last shown.
    void show();
    // The picture or the window lost its content: the next frame is drawn and shown whole.
    void forget();

private:
    bool makePicture(int width, int height);

    SDL_Renderer* _renderer;
    SDL_Texture* _picture = nullptr;
    int _width = 0, _height = 0;
    bool _holding = false; // whether _held is what the picture shows
    DrawList _held;
    std::vector<SDL_Rect> _heldBoxes;
    bool _unshown = false;
    bool _targets = true; // false once the renderer has refused a picture
};

} // namespace Engine
