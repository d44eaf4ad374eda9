#include "core/FingerStroke.h"

#include "core/PanelTemplate.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Core {

namespace {
// As far as the end cell's edge: one unit is one cell.
constexpr float StrokeReach = 0.5f;
// Shorter than this, the end piece's round cap already covers it.
constexpr float StrokeShortest = 0.05f;
} // namespace

FingerStroke& FingerStroke::Build(Engine::Node* parent) {
    Engine::Node* node = Engine::Node::create("FingerStroke", parent);
    node->addComponent<Engine::SpriteRenderer>(
            Engine::Sprite{"route_reach"}, Engine::Vec2{PanelTemplate::RouteWidth, PanelTemplate::RouteWidth},
            PanelTemplate::RouteLayer)
        ->setColor(PanelTemplate::RouteColor);
    node->setActive(false);
    return *node->addComponent<FingerStroke>();
}

void FingerStroke::Follow(Engine::Vec2 endCentre, Engine::Vec2 finger) {
    const Engine::Vec2 toFinger = finger - endCentre;
    const float distance = toFinger.length();
    if (distance < StrokeShortest) {
        Hide();
        return;
    }
    const float length = std::min(distance, StrokeReach);
    const Engine::Vec2 direction = toFinger / distance;
    // The capsule stands along its box's height, round caps at the cell centre and the tip.
    const Engine::Vec2 middle = endCentre + direction * (length * 0.5f);
    node().setPosition({middle.x, middle.y, 0});
    node().setLocalRotation(std::atan2(-direction.x, direction.y) * 180 / std::numbers::pi_v<float>);
    node().getComponent<Engine::SpriteRenderer>()->size = {PanelTemplate::RouteWidth,
                                                           length + PanelTemplate::RouteWidth};
    node().setActive(true);
}

void FingerStroke::Hide() {
    node().setActive(false);
}

} // namespace Core
