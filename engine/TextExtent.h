#pragma once

#include "engine/Rect.h"

namespace Engine {

// Where a text is drawn, as the backend lays it out: its box in window pixels from the top-left
// corner (the ink's line boxes, not the layout rectangle) and how many lines it takes.
struct TextExtent {
    Rect box;
    int lines = 1;
};

} // namespace Engine
