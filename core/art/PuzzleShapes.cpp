#include "core/art/PuzzleShapes.h"

#include "engine/art/Sdf.h"
#include "engine/art/ShapeLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Core {

namespace {

using Engine::Sdf;
using Engine::ShapeBox;
using Engine::ShapeLayer;
using Engine::ShapeLibrary;
using Engine::Vec2;

// Route pieces: a stroke through the cell centre whose width is a fixed share of the cell.
// Strokes run past the box edge so that pieces of neighbouring cells meet flush; the end at the
// centre is round.
ShapeLayer routeLayer(const ShapeBox& box, std::vector<Vec2> ends) {
    const float r = box.unit() * PuzzleShapes::RouteWidth * 0.5f;
    const float reachX = box.w * 0.5f + r + 2, reachY = box.h * 0.5f + r + 2;
    for (Vec2& e : ends)
        e = {e.x * reachX, e.y * reachY};
    return {[ends, r](Vec2 p) {
        float d = 1e9f;
        for (Vec2 e : ends)
            d = std::min(d, Sdf::capsule(p, {0, 0}, e, r));
        return d;
    }};
}

// A pointing hand, fingertip at the top centre, white with a dark outline: index finger up,
// three folded fingers as knuckles, the thumb tucked behind the palm, a cuff at the wrist.
std::vector<ShapeLayer> hand(const ShapeBox& box) {
    constexpr float outline = 0.028f;
    auto cuff = [](Vec2 q) { return Sdf::box(q, {0.06f, -0.4f}, {0.17f, 0.065f}, 0.03f); };
    auto thumb = [](Vec2 q) { return Sdf::capsule(q, {-0.07f, -0.16f}, {-0.22f, -0.05f}, 0.062f); };
    auto body = [](Vec2 q) {
        float d = Sdf::unite(Sdf::capsule(q, {0, -0.02f}, {0, 0.34f}, 0.078f),
                             Sdf::box(q, {0.07f, -0.16f}, {0.19f, 0.18f}, 0.1f));
        for (float x : {0.1f, 0.19f})
            d = Sdf::unite(d, Sdf::capsule(q, {x, -0.04f}, {x, 0.02f}, 0.05f));
        return Sdf::unite(d, Sdf::capsule(q, {0.25f, -0.06f}, {0.25f, -0.01f}, 0.045f));
    };
    auto creases = [](Vec2 q) {
        float d = 1e9f;
        for (float x : {0.055f, 0.145f, 0.22f})
            d = Sdf::unite(d, Sdf::capsule(q, {x, 0.0f}, {x, -0.07f}, 0.011f));
        return d;
    };
    std::vector<ShapeLayer> layers = box.outlined(cuff, outline, 0.8f);
    for (auto& layer : box.outlined(thumb, outline))
        layers.push_back(std::move(layer));
    for (auto& layer : box.outlined(body, outline))
        layers.push_back(std::move(layer));
    layers.push_back(box.unitLayer(creases, 0.16f));
    return layers;
}

const std::map<std::string, ShapeLibrary::Builder>& shapes() {
    static const std::map<std::string, ShapeLibrary::Builder> all = {
        {"cell", [](const ShapeBox& b) { return b.roundedBox(b.unit() * 0.18f); }},
        {"route_half",
         [](const ShapeBox& b) {
             return std::vector<ShapeLayer>{routeLayer(b, {{0, 1}})};
         }},
        {"route_straight",
         [](const ShapeBox& b) {
             return std::vector<ShapeLayer>{routeLayer(b, {{0, 1}, {0, -1}})};
         }},
        {"route_corner",
         [](const ShapeBox& b) {
             return std::vector<ShapeLayer>{routeLayer(b, {{0, 1}, {1, 0}})};
         }},
        {"route_reach",
         [](const ShapeBox& b) {
             // Upright, as wide as the box, round at both ends.
             const float r = b.w * 0.5f, reach = std::max(b.h * 0.5f - r, 0.f);
             return std::vector<ShapeLayer>{{[r, reach](Vec2 p) {
                 return Sdf::capsule(p, {0, -reach}, {0, reach}, r);
             }}};
         }},
        {"bridge", [](const ShapeBox& b) { return b.roundedBox(b.unit() * 0.08f); }},
        {"hint", [](const ShapeBox& b) { return b.disc(); }},
        {"hint_link",
         [](const ShapeBox& b) {
             // Horizontal; as thick as the box is high.
             const float r = b.h * 0.5f, reach = std::max(b.w * 0.5f - r, 0.f);
             return std::vector<ShapeLayer>{{[r, reach](Vec2 p) {
                 return Sdf::capsule(p, {-reach, 0}, {reach, 0}, r);
             }}};
         }},
        {"hand", hand},
    };
    return all;
}

} // namespace

void PuzzleShapes::Register() {
    for (const auto& [name, builder] : shapes())
        Engine::ShapeLibrary::Register(name, builder);
}

} // namespace Core
