#pragma once

#include <SDL.h>

namespace Engine {

// A texture copied to the window: the box it lands in and, for a free turn, the angle and the
// pivot (relative to the box) it turns about. A nine-slice source (slice > 0, never turned) fills
// a box of whole pixels: its corners as they are, its edges and middle repeated from a band of
// identical rows and columns between them.
struct SdlCopy {
    // The band's length: a nine-slice source is 2 * slice + SliceBand pixels a side.
    static constexpr int SliceBand = 64;

    SDL_Texture* texture = nullptr;
    SDL_FRect dst{};
    double degrees = 0; // clockwise on screen
    SDL_FPoint pivot{};
    int slice = 0; // the corner size of a nine-slice source, in pixels

    // Turns the copy by a command's angle (degrees, counter-clockwise as seen on screen) about
    // a point of the window: the command's centre, where its node is.
    void turn(float angle, SDL_FPoint about);
    void draw(SDL_Renderer* renderer) const;
    // The whole pixels the copy covers: its box when upright on whole pixels, else with pixels
    // to spare on every side for filtering and the rounding of a turned copy.
    SDL_Rect box() const;

private:
    bool onWholePixels() const;
    void drawSliced(SDL_Renderer* renderer) const;
};

} // namespace Engine
