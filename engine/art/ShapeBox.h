#pragma once

#include "engine/Vec2.h"
#include "engine/art/Sdf.h"
#include "engine/art/ShapeLayer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {

// The box a shape is drawn in, in pixels, and the number after the colon in its name; with the
// ways of drawing a figure designed in a unit square (-0.5..0.5, y up) centred in the box at its
// smaller side, so figures keep their proportions in any box.
struct ShapeBox {
    using UnitSdf = std::function<float(Vec2)>;

    float w = 0, h = 0;
    std::optional<float> param;

    float half() const { return std::min(w, h) * 0.5f; }
    float unit() const { return std::min(w, h); }

    ShapeLayer unitLayer(UnitSdf sdf, float grey = 1) const {
        const float s = unit();
        return {[sdf = std::move(sdf), s](Vec2 p) { return sdf(p / s) * s; }, grey};
    }
    std::vector<ShapeLayer> unitShape(UnitSdf sdf) const { return {unitLayer(std::move(sdf))}; }
    // The whole box with corners rounded by `radius` pixels.
    std::vector<ShapeLayer> roundedBox(float radius) const {
        return {{[w = w, h = h, radius](Vec2 p) {
            return Sdf::box(p, {0, 0}, {w * 0.5f, h * 0.5f}, radius);
        }}};
    }
    // The largest disc the box holds.
    std::vector<ShapeLayer> disc() const {
        return unitShape([](Vec2 q) { return q.length() - 0.5f; });
    }
    // A figure with a dark outline of the given unit width under its body.
    std::vector<ShapeLayer> outlined(const UnitSdf& sdf, float outline, float bodyGrey = 1) const {
        return {unitLayer([sdf, outline](Vec2 q) { return sdf(q) - outline; }, 0.16f),
                unitLayer(sdf, bodyGrey)};
    }
};

} // namespace Engine
