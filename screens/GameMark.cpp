#include "screens/GameMark.h"

#include "core/ColorUtil.h"
#include "engine/art/ShapeLibrary.h"
#include "screens/art/ScreenShapes.h"
#include "screens/theme/Theme.h"

#include <cmath>

namespace Screens {

const std::array<GameMark::Piece, 9>& GameMark::Pieces() {
    static const std::array<Piece, 9> pieces = {{{0, 0, "route_half", -90},
                                                 {1, 0, "route_straight", 90},
                                                 {2, 0, "route_corner", 90},
                                                 {2, 1, "route_corner", 180},
                                                 {1, 1, "route_straight", 90},
                                                 {0, 1, "route_corner", 0},
                                                 {0, 2, "route_corner", -90},
                                                 {1, 2, "route_straight", 90},
                                                 {2, 2, "route_half", 90}}};
    return pieces;
}

Engine::Color GameMark::CellColor() {
    return Core::ColorUtil::GetStageColor(Progress::StageMode::Beginner, 3);
}

namespace {

// Paints a shape of the given side centred on a point of the picture (y down).
void paintCentred(Engine::PixelImage& image, const char* art, float side, Engine::Vec2 centre, float angle,
                  Engine::Color tint) {
    const int px = std::max(1, int(std::lround(side)));
    const auto shape = Engine::ShapeLibrary::rasterise(art, px, px, int(std::lround(angle / 90)));
    image.paint(shape, int(std::lround(centre.x - float(px) * 0.5f)),
                int(std::lround(centre.y - float(px) * 0.5f)), tint);
}

} // namespace

// Whole-pixel cell steps and margins, so every line piece lands on whole pixels and the pieces
// meet without a step in the line's edges.
int GameMark::IconPitch(int size) {
    return int(float(size) * 0.78f) / Size;
}

Engine::Vec2 GameMark::IconPoint(int size, float col, float row) {
    const float pitch = float(IconPitch(size)), margin = float((size - IconPitch(size) * Size) / 2);
    return {margin + pitch * (col + 0.5f), float(size) - margin - pitch * (row + 0.5f)};
}

Engine::PixelImage GameMark::Icon(int size) {
    // The icon is drawn before any screen is made (the window's) or with none at all (the
    // build's icons), so it registers the art it uses itself.
    ScreenShapes::Register();
    Engine::PixelImage image(size, size);
    image.paint(Engine::ShapeLibrary::rasterise("cell", size, size), 0, 0, Data::Theme::Light().BgColor);
    const float pitch = float(IconPitch(size));
    const auto centre = [size](const Piece& p) { return IconPoint(size, float(p.col), float(p.row)); };
    // Every cell first, then the line over them, so no cell covers a piece of the line.
    for (const Piece& p : Pieces())
        paintCentred(image, "cell", pitch * CellShare, centre(p), 0, CellColor());
    // A pixel wider than a cell on each side, so neighbouring pieces overlap with no seam.
    for (const Piece& p : Pieces())
        paintCentred(image, p.art, pitch + 2, centre(p), p.angle, Engine::Color::white());
    paintCentred(image, "circle", pitch * StartShare, centre(Pieces().front()), 0, Engine::Color::white());
    return image;
}

} // namespace Screens
