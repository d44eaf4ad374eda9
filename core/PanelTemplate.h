#pragma once

#include "core/art/PuzzleShapes.h"
#include "engine/Color.h"

#include <memory>

namespace Engine {
class Node;
}
namespace Framework {
class Template;
}

namespace Core {

// The cell template: a node tagged "Panel" with a one-unit touch area, an undrawn face, and the
// hidden fill, route pieces, bridge, hint mark and hint link the drawing rules show. Its copies
// are pooled, so the cells of one stage are reused by the next.
class PanelTemplate {
public:
    static constexpr const char* Path = "Prefabs/Panel";
    static constexpr const char* Tag = "Panel";
    // How the line is drawn: opaque, so that its overlapping pieces read as one stroke; each
    // piece in a box a little larger than the cell, so that neighbouring pieces overlap rather
    // than leave a pixel between them where the cell edge falls half-way through one; its width
    // in world units (one unit a cell); the drawing order above every other part of a cell.
    static constexpr Engine::Color RouteColor{0.98f, 0.97f, 0.95f, 1};
    static constexpr float RouteBox = 1.04f;
    static constexpr float RouteWidth = PuzzleShapes::RouteWidth * RouteBox;
    static constexpr int RouteLayer = 3;

    // Registers the builder under Path (again is harmless).
    static void Register();
    // The pooled template at Path, registering it first when needed.
    static std::shared_ptr<Framework::Template> Get();
    // A fresh cell under parent, outside any pool.
    static Engine::Node* Build(Engine::Node* parent);
};

} // namespace Core
