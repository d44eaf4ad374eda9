#pragma once

#include "engine/art/PixelImage.h"
#include "engine/art/ShapeBox.h"
#include "engine/art/ShapeLayer.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Named shapes made of signed distances, rasterised at the exact pixel size they are shown at
// so edges stay crisp and smooth on any screen. The game registers its art here at start-up;
// the engine draws whatever name a sprite carries.
//
// A name may carry one number after a colon, handed to the shape's builder: "panel:24", "ring:6".
class ShapeLibrary {
public:
    // Makes the layers of a shape for the box it is drawn in.
    using Builder = std::function<std::vector<ShapeLayer>(const ShapeBox&)>;
    // For a shape whose pixels change only near the edges of its box (a box with rounded
    // corners): how many pixels from each edge they may change. Every row and column beyond
    // that margin is the same as the middle one, so the shape can be drawn at any size from one
    // small image, its middle stretched (nine-slice).
    using Margin = std::function<float(const ShapeBox&)>;

    // Adds or replaces the shape of that name (a name without a colon).
    static void Register(const std::string& name, Builder builder, Margin margin = nullptr);

    static bool has(const std::string& name);
    static std::vector<std::string> names();

    // The layers of a shape drawn in a width x height box. Throws std::invalid_argument for an
    // unknown name.
    static std::vector<ShapeLayer> layers(const std::string& name, int width, int height);

    // The shape in a width x height box, turned counter-clockwise by quarterTurns * 90 degrees;
    // for an odd number of turns the image is height x width.
    static PixelImage rasterise(const std::string& name, int width, int height, int quarterTurns = 0);

    // The corner size, in pixels, of the nine-slice that draws the shape in a width x height box
    // exactly: its source is the shape rasterised in a square box of twice that plus one. 0 when
    // the shape cannot be drawn so (no margin, or a box too small for one).
    static int sliceCorner(const std::string& name, int width, int height);
};

} // namespace Engine
