#pragma once

#include "engine/art/PixelImage.h"
#include "engine/art/ShapeLayer.h"

#include <string>
#include <vector>

namespace Engine {

// The game's art: named shapes made of signed distances, rasterised at the exact pixel size
// they are shown at so edges stay crisp and smooth on any screen. Shapes are white (with grey
// details) so a sprite's colour tints them.
//
// A name may carry one number after a colon: "panel:24" is a rounded rectangle whose corners
// keep a 24-pixel radius whatever its size; "ring:6" a ring 6 pixels thick.
class ShapeLibrary {
public:
    static bool has(const std::string& name);
    static std::vector<std::string> names();

    // The layers of a shape drawn in a width x height box. Throws std::invalid_argument for an
    // unknown name.
    static std::vector<ShapeLayer> layers(const std::string& name, int width, int height);

    // The shape in a width x height box, turned counter-clockwise by quarterTurns * 90 degrees;
    // for an odd number of turns the image is height x width.
    static PixelImage rasterise(const std::string& name, int width, int height, int quarterTurns = 0);
};

} // namespace Engine
