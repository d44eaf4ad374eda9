#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

#include <vector>

namespace Engine::Ui {

// A drawing layer of UI. A canvas with no canvas above it is a root: it covers the screen and
// scales its reference resolution to fit the screen (the whole reference area stays visible).
// A canvas inside another keeps the outer layout and only draws in its own sorting order.
// Layers draw after the world, by ascending sorting order.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    Vec2 referenceResolution{1080, 1920};
    // Screen pixels a root canvas leaves free at the bottom (a banner's strip): it lays out and
    // scales to the screen above them.
    float bottomInset = 0;

    bool isRoot() const;
    // Reference pixels to screen pixels, for a root canvas.
    float scaleFactor() const;
    // The screen pixels a root canvas lays out in: the screen less the bottom inset.
    float usedHeight() const;

    // Every live canvas, in the order they became live.
    static const std::vector<Canvas*>& live();

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace Engine::Ui
