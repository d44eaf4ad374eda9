#pragma once

#include "engine/Rect.h"

#include <vector>

namespace Engine::Ui {

class Canvas;
class Graphic;

// The UI as drawn this frame: every visible graphic of every canvas, back to front, with the
// alpha and clip it inherits. Drawing and touch dispatch both walk this one order.
class UiTree {
public:
    struct Entry {
        Graphic* graphic;
        float alpha; // product of the canvas groups above it
        bool blocks; // takes touches (raycast target under groups that block)
        bool clipped;
        Rect clip;     // screen pixels, bottom-left origin
        int layer = 0; // the sorting order of the canvas it is drawn in
    };

    // Lays out every root canvas for the current screen, then lists the graphics.
    static std::vector<Entry> collect();
};

} // namespace Engine::Ui
