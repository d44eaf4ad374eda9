#include "core/PanelTemplate.h"

#include "core/Panel.h"
#include "core/art/PuzzleShapes.h"
#include "engine/BoxCollider2D.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "framework/Assets.h"
#include "framework/Template.h"

namespace Core {

namespace {
// Drawing order inside a cell: face, then fill and bridge, hint marks, and the line on top.
enum Layer { Face = 0, Fill = 1, Hint = 2, Route = PanelTemplate::RouteLayer };

constexpr Engine::Color FaceColor{0.55f, 0.58f, 0.66f, 0.35f};
// The fill leaves a gap between cells; the bridge, as wide as the fill and reaching half-way
// into both cells, joins two fills of the line across the gap and their rounded corners into one
// straight-sided shape.
constexpr float FillSize = 0.9f;
constexpr float BridgeSize = FillSize;
constexpr float HintSize = 0.34f;
constexpr float HintLinkThickness = 0.14f;

Engine::Node* sprite(Engine::Node* parent, const char* name, const char* shape, Engine::Vec2 size,
                     Layer layer, Engine::Color color = Engine::Color::white()) {
    Engine::Node* node = Engine::Node::create(name, parent);
    node->addComponent<Engine::SpriteRenderer>(Engine::Sprite{shape}, size, layer)->setColor(color);
    node->setActive(false);
    return node;
}

// A hidden container placed and turned by the rules, holding the coloured sprite.
Engine::Node* container(Engine::Node* parent, const char* name) {
    Engine::Node* node = Engine::Node::create(name, parent);
    node->setActive(false);
    return node;
}
} // namespace

Engine::Node* PanelTemplate::Build(Engine::Node* parent) {
    Engine::Node* cell = Engine::Node::create("Panel", parent);
    cell->setTag(Tag);
    cell->addComponent<Engine::BoxCollider2D>(Engine::Vec2{1, 1});
    cell->addComponent<Engine::SpriteRenderer>(Engine::Sprite{"cell"}, Engine::Vec2{FillSize, FillSize}, Face)
        ->setColor(FaceColor);

    Panel::Layout layout;
    layout.objDraw = sprite(cell, "Draw", "cell", {FillSize, FillSize}, Fill);
    layout.objRouteDraw = sprite(cell, "RouteDraw", "bridge", {BridgeSize, BridgeSize}, Fill);
    layout.objHintContainer = container(cell, "HintContainer");
    layout.objHintDraw = sprite(layout.objHintContainer, "HintDraw", "hint", {HintSize, HintSize}, Hint);
    layout.objHintDraw->setActive(true);
    layout.objHintRouteContainer = container(cell, "HintRouteContainer");
    layout.objHintRouteDraw =
        sprite(layout.objHintRouteContainer, "HintRouteDraw", "hint_link", {1, HintLinkThickness}, Hint);
    layout.objHintRouteDraw->setActive(true);
    const Engine::Vec2 routeBox{RouteBox, RouteBox};
    layout.objRouteHalf = sprite(cell, "RouteHalf", "route_half", routeBox, Route, RouteColor);
    layout.objRouteStraight = sprite(cell, "RouteStraight", "route_straight", routeBox, Route, RouteColor);
    layout.objRouteCorner = sprite(cell, "RouteCorner", "route_corner", routeBox, Route, RouteColor);
    cell->addComponent<Panel>(layout);
    return cell;
}

void PanelTemplate::Register() {
    PuzzleShapes::Register();
    Framework::Template::Add(Path, Build, Framework::Template::Copies::Pooled);
}

std::shared_ptr<Framework::Template> PanelTemplate::Get() {
    if (!Engine::Templates::has(Path)) Register();
    return Framework::Assets::GetAsset<Framework::Template>(Path);
}

} // namespace Core
