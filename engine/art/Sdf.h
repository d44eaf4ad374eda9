#pragma once

#include "engine/Vec2.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

// Signed distances to simple figures: negative inside, positive outside, in the units of the
// point given. Shapes are built by combining them; a rasteriser turns a distance in pixels into
// anti-aliased coverage.
struct Sdf {
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

    static float circle(Vec2 p, Vec2 centre, float radius) { return (p - centre).length() - radius; }

    // A box given by its centre and half size, with corners rounded by radius.
    static float box(Vec2 p, Vec2 centre, Vec2 half, float radius = 0) {
        const Vec2 d = p - centre;
        const float qx = std::abs(d.x) - half.x + radius;
        const float qy = std::abs(d.y) - half.y + radius;
        const Vec2 outside(std::max(qx, 0.f), std::max(qy, 0.f));
        return outside.length() + std::min(std::max(qx, qy), 0.f) - radius;
    }

    // A segment from a to b thickened by radius: a capsule with round caps.
    static float capsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
        const Vec2 pa = p - a, ba = b - a;
        const float len2 = dot(ba, ba);
        const float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
        return (pa - ba * h).length() - radius;
    }

    // A closed polygon (either winding).
    static float polygon(Vec2 p, const std::vector<Vec2>& v) {
        float d = dot(p - v[0], p - v[0]);
        float sign = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const Vec2 e = v[j] - v[i];
            const Vec2 w = p - v[i];
            const Vec2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.f, 1.f);
            d = std::min(d, dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    }

    // An arc of a circle between two angles (radians, counter-clockwise from +x, from < to),
    // stroked with half-thickness radius and round caps.
    static float arc(Vec2 p, Vec2 centre, float circleRadius, float from, float to, float radius) {
        const Vec2 d = p - centre;
        float angle = std::atan2(d.y, d.x);
        const float twoPi = 6.28318531f;
        while (angle < from)
            angle += twoPi;
        if (angle <= to) return std::abs(d.length() - circleRadius) - radius;
        const Vec2 a = centre + Vec2(std::cos(from), std::sin(from)) * circleRadius;
        const Vec2 b = centre + Vec2(std::cos(to), std::sin(to)) * circleRadius;
        return std::min((p - a).length(), (p - b).length()) - radius;
    }

    static float unite(float a, float b) { return std::min(a, b); }
    static float subtract(float from, float cut) { return std::max(from, -cut); }
    static float intersect(float a, float b) { return std::max(a, b); }

    // Coverage of a pixel whose centre lies at this distance (in pixels): a one-pixel ramp.
    static float coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }
};

} // namespace Engine
