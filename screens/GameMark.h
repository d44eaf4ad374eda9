#pragma once

#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/art/PixelImage.h"

#include <array>

namespace Screens {

// The game's mark: a finished 3 x 3 stage whose line runs in a serpentine from the start cell at
// the bottom-left corner to the top-right one. The home screen shows it under the title; the
// window icon and the installed icons are drawn from the same pieces.
class GameMark {
public:
    struct Piece {
        int col, row; // from the bottom-left cell
        const char* art;
        float angle; // degrees, counter-clockwise
    };
    static constexpr int Size = 3;
    // Cell and line piece sizes as shares of the distance between cell centres.
    static constexpr float CellShare = 136.f / 146.f;
    static constexpr float StartShare = 64.f / 146.f;

    static const std::array<Piece, 9>& Pieces();
    static Engine::Color CellColor();

    // The mark on a rounded tile of the light theme's background, size x size pixels.
    static Engine::PixelImage Icon(int size);
    // Where a point of the board given in cells (the bottom-left cell's centre is 0, 0) lies in
    // that icon, in pixels from its top-left corner.
    static Engine::Vec2 IconPoint(int size, float col, float row);
    // The distance between cell centres in that icon, in whole pixels.
    static int IconPitch(int size);
};

} // namespace Screens
