#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>

namespace Engine {

// The picture under a steady animation: what the bottom commands of a frame put in the rectangle
// the animation keeps to, while they stay as they are and something above them moves. A region
// inside it is then restored by one copy and drawn again only from the first command that may
// move on, instead of every layer under a moving sprite being blended anew each frame. It stands
// for the commands under the lowest that changed, once the same one was the lowest in two frames
// in a row; it is taken from the picture where a region is drawn, grows (with a margin) as the
// animation wanders, and goes once something under it changes or the animation is elsewhere.
// For a renderer that keeps its picture in memory the window shows, where reading it is a copy.
class SdlBackdrop {
public:
    explicit SdlBackdrop(SDL_Renderer* renderer);
    ~SdlBackdrop();
    SdlBackdrop(const SdlBackdrop&) = delete;
    SdlBackdrop& operator=(const SdlBackdrop&) = delete;

    // Before a frame that changes something is drawn: how many of its `commands` land at the
    // bottom as in the frame the picture holds (0 when it holds none).
    void follow(size_t unchanged, size_t commands);
    // How many commands at the bottom of the frame it stands for; 0 for none.
    size_t count() const { return _count; }
    // Whether it holds every pixel of region.
    bool covers(const SDL_Rect& region) const;
    // Copies its pixels in region (which it covers) to the picture.
    void restore(const SDL_Rect& region);
    // Where to take it anew so that it holds region as well, in a window of that size; nothing
    // when it should not.
    std::optional<SDL_Rect> growTo(const SDL_Rect& region, SDL_Point window);
    // Takes the picture's pixels in rect, where the frame's first count() commands are drawn;
    // false when the renderer cannot give them.
    bool take(const SDL_Rect& rect);

    // Pixels around a region it is taken for, so that a moving sprite stays inside for a while.
    static constexpr int Margin = 32;

private:
    void drop();

    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0; // the texture's
    bool _holding = false;       // whether its top left holds _rect
    SDL_Rect _rect{};
    size_t _count = 0;
    size_t _lastUnchanged = 0;
    // In the frame being drawn: whether it served a region, and whether one lay far from it.
    bool _used = false, _missed = false;
};

} // namespace Engine
