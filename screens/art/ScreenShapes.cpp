/*
 * Describes the screens' surfaces and icons as signed distance functions: for a point they give
 * the distance to the outline, negative inside. A table maps names to builders, which turn a
 * ShapeBox into layers, and Register passes the table to the shape library. Icons are written in
 * unit coordinates around a centre of (0, 0), with y upwards, while panels, rings and glows work
 * from the box's own measures. Subtracting a constant from a distance grows the outline by that
 * much and rounds its corners.
 */
#include "screens/art/ScreenShapes.h"

#include "core/art/PuzzleShapes.h"
#include "engine/art/Sdf.h"
#include "engine/art/ShapeLibrary.h"
#include "framework/Assets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Screens {

namespace {

using Engine::Sdf;
using Engine::ShapeBox;
using Engine::ShapeLayer;
using Engine::ShapeLibrary;
using Engine::Vec2;

// Walks counterclockwise from the top, alternating the outer and inner radius, with two vertices
// per point. For 5, 0.46 and 0.2 that is ten vertices 36 degrees apart: the first at (0, 0.46),
// the second at 126 degrees, about (-0.12, 0.16).
std::vector<Vec2> starPoints(int points, float outer, float inner) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = 1.5707963f + float(i) * 3.14159265f / float(points);
        v.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return v;
}

// The part sound_on and sound_off share. It ends near x = 0.04, which leaves the right side for
// the waves or the cross. The cone starts at x = -0.2, inside the box's right edge at -0.18, so
// the two join without a seam.
float speaker(Vec2 q) {
    static const std::vector<Vec2> cone = {{-0.2f, 0.1f}, {0.02f, 0.3f}, {0.02f, -0.3f}, {-0.2f, -0.1f}};
    return Sdf::unite(Sdf::box(q, {-0.27f, 0}, {0.09f, 0.1f}, 0.02f), Sdf::polygon(q, cone) - 0.02f);
}

// A panel's corners, in pixels; its pixels change only that near its edges.
float panelRadius(const ShapeBox& b) {
    // The number in the name, or 24 without one, capped at half(): where half() is 16, a wish for
    // 24 gives 16.
    return std::min(b.param.value_or(24.f), b.half());
}

const std::map<std::string, ShapeLibrary::Builder>& shapes() {
    // Built on the first call and kept, so the reference returned stays valid between calls.
    static const std::map<std::string, ShapeLibrary::Builder> all = {
        {"panel", [](const ShapeBox& b) { return b.roundedBox(panelRadius(b)); }},
        {"circle", [](const ShapeBox& b) { return b.disc(); }},
        {"ring",
         [](const ShapeBox& b) {
             // A thickness given in the name is used as it is; the default grows with the box.
             const float thickness = b.param.value_or(b.unit() * 0.1f);
             return std::vector<ShapeLayer>{{[b, thickness](Vec2 p) {
                 // The band's middle lies half a thickness inside the rim, so the ring doesn't
                 // pass the box. With half() 50 and thickness 6 the middle is at radius 47, and
                 // the distance is 0 at both 44 and 50.
                 return std::abs(p.length() - (b.half() - thickness * 0.5f)) - thickness * 0.5f;
             }}};
         }},
        {"glow",
         [](const ShapeBox& b) {
             // The distance runs from 0 at the rim to -half() at the centre, and the layer's last
             // value is that same length, so the two scale together.
             return std::vector<ShapeLayer>{{[b](Vec2 p) { return p.length() - b.half(); }, 1, b.half()}};
         }},
        {"confetti", [](const ShapeBox& b) { return b.roundedBox(b.unit() * 0.3f); }},
        // The line and hints.
        {"star",
         [](const ShapeBox& b) {
             // The star reaches 0.46 up but only about 0.37 down, so it is moved down by 0.03.
             // With the rounding it then spans about -0.43 to 0.455.
             static const std::vector<Vec2> points = starPoints(5, 0.46f, 0.2f);
             return b.unitShape([](Vec2 q) { return Sdf::polygon(q - Vec2(0, -0.03f), points) - 0.025f; });
         }},
        // Icons.
        {"play",
         [](const ShapeBox& b) {
             // The corners average to x = -0.02, which keeps the triangle's weight near the centre
             // although its tip reaches further right than its back does left.
             static const std::vector<Vec2> tri = {{-0.17f, 0.26f}, {-0.17f, -0.26f}, {0.27f, 0}};
             return b.unitShape([](Vec2 q) { return Sdf::polygon(q, tri) - 0.05f; });
         }},
        {"pause",
         [](const ShapeBox& b) {
             return b.unitShape([](Vec2 q) {
                 // The second pair of a box is its half size: the bars cover 0.055 to 0.205 on
                 // either side, leaving a gap of 0.11.
                 return Sdf::unite(Sdf::box(q, {-0.13f, 0}, {0.075f, 0.28f}, 0.04f),
                                   Sdf::box(q, {0.13f, 0}, {0.075f, 0.28f}, 0.04f));
             });
         }},
        {"bulb",
         [](const ShapeBox& b) {
             // Narrows from the glass to the width of the base.
             static const std::vector<Vec2> neck = {
                 {-0.17f, 0.0f}, {0.17f, 0.0f}, {0.1f, -0.16f}, {-0.1f, -0.16f}};
             return b.unitShape([](Vec2 q) {
                 const float glass =
                     Sdf::unite(Sdf::circle(q, {0, 0.12f}, 0.25f), Sdf::polygon(q, neck) - 0.02f);
                 const float base = Sdf::box(q, {0, -0.26f}, {0.11f, 0.08f}, 0.03f);
                 // These are cut from the base before the glass is joined. The upper one spans y
                 // -0.195 to -0.165 and would otherwise also trim the neck, whose rounded end
                 // reaches -0.18.
                 const float gaps = Sdf::unite(Sdf::box(q, {0, -0.18f}, {0.2f, 0.015f}),
                                               Sdf::box(q, {0, -0.27f}, {0.2f, 0.012f}));
                 // Arc angles are in radians, counterclockwise from the right: 1.9 to 2.9 is the
                 // upper left of the glass. It is subtracted last, as a cut through the finished
                 // bulb.
                 const float shine = Sdf::arc(q, {0, 0.12f}, 0.16f, 1.9f, 2.9f, 0.03f);
                 return Sdf::subtract(Sdf::unite(glass, Sdf::subtract(base, gaps)), shine);
             });
         }},
        {"video",
         [](const ShapeBox& b) {
             // The tip at x = 0.14 lies inside the body, which ends at 0.18, so lens and body stay
             // joined.
             static const std::vector<Vec2> lens = {{0.14f, 0.0f}, {0.42f, 0.17f}, {0.42f, -0.17f}};
             return b.unitShape([](Vec2 q) {
                 return Sdf::unite(Sdf::box(q, {-0.1f, 0}, {0.28f, 0.2f}, 0.07f),
                                   Sdf::polygon(q, lens) - 0.03f);
             });
         }},
        {"home",
         [](const ShapeBox& b) {
             static const std::vector<Vec2> roof = {{-0.38f, 0.02f}, {0.0f, 0.36f}, {0.38f, 0.02f}};
             return b.unitShape([](Vec2 q) {
                 // The walls rise to y = 0.03, past the roof's lower edge, so no line shows
                 // between them.
                 const float house = Sdf::unite(Sdf::polygon(q, roof) - 0.04f,
                                                Sdf::box(q, {0, -0.17f}, {0.25f, 0.2f}, 0.04f));
                 // The door reaches down to -0.38, just past the walls' end at -0.37, so it opens
                 // at the bottom instead of leaving a sill.
                 return Sdf::subtract(house, Sdf::box(q, {0, -0.25f}, {0.07f, 0.13f}, 0.03f));
             });
         }},
        {"list",
         [](const ShapeBox& b) {
             return b.unitShape([](Vec2 q) {
                 // A start larger than any real distance, so the first union replaces it.
                 float d = 1e9f;
                 for (float y : {0.22f, 0.0f, -0.22f})
                     d = Sdf::unite(d, Sdf::unite(Sdf::circle(q, {-0.3f, y}, 0.06f),
                                                  Sdf::capsule(q, {-0.12f, y}, {0.32f, y}, 0.05f)));
                 return d;
             });
         }},
        {"trophy",
         [](const ShapeBox& b) {
             return b.unitShape([](Vec2 q) {
                 // The circle's top is at 0.36, above the box's 0.34; the intersection cuts it
                 // there and gives the bowl a flat rim.
                 const float bowl = Sdf::intersect(
                     Sdf::unite(Sdf::box(q, {0, 0.24f}, {0.22f, 0.1f}), Sdf::circle(q, {0, 0.14f}, 0.22f)),
                     q.y - 0.34f);
                 // Left and right half circles, with their open sides towards the bowl.
                 const float handles = Sdf::unite(Sdf::arc(q, {-0.22f, 0.18f}, 0.1f, 1.57f, 4.71f, 0.035f),
                                                  Sdf::arc(q, {0.22f, 0.18f}, 0.1f, -1.57f, 1.57f, 0.035f));
                 // Runs from -0.04, inside the bowl, down to -0.24, where the base begins. Moving
                 // one of the three means checking the others.
                 const float stem = Sdf::box(q, {0, -0.14f}, {0.05f, 0.1f});
                 const float base = Sdf::box(q, {0, -0.3f}, {0.17f, 0.06f}, 0.03f);
                 return Sdf::unite(Sdf::unite(bowl, handles), Sdf::unite(stem, base));
             });
         }},
        {"share",
         [](const ShapeBox& b) {
             return b.unitShape([](Vec2 q) {
                 const Vec2 top(0.2f, 0.25f), mid(-0.2f, 0), bottom(0.2f, -0.25f);
                 const float dots =
                     Sdf::unite(Sdf::unite(Sdf::circle(q, top, 0.1f), Sdf::circle(q, mid, 0.1f)),
                                Sdf::circle(q, bottom, 0.1f));
                 // The lines end at the dots' centres, so the dots cover their ends.
                 return Sdf::unite(dots, Sdf::unite(Sdf::capsule(q, mid, top, 0.035f),
                                                    Sdf::capsule(q, mid, bottom, 0.035f)));
             });
         }},
        {"cart",
         [](const ShapeBox& b) {
             static const std::vector<Vec2> basket = {
                 {-0.26f, 0.2f}, {0.38f, 0.2f}, {0.28f, -0.1f}, {-0.18f, -0.1f}};
             return b.unitShape([](Vec2 q) {
                 // The strokes share end points: the handle starts at the basket's upper left
                 // corner, and the leg runs from the lower left corner to the start of the rail.
                 // Move such a point in both places or the cart comes apart.
                 const float handle = Sdf::unite(Sdf::capsule(q, {-0.26f, 0.2f}, {-0.31f, 0.3f}, 0.04f),
                                                 Sdf::capsule(q, {-0.31f, 0.3f}, {-0.42f, 0.3f}, 0.04f));
                 const float frame = Sdf::unite(Sdf::polygon(q, basket) - 0.03f,
                                                Sdf::capsule(q, {-0.18f, -0.1f}, {-0.2f, -0.18f}, 0.035f));
                 const float rail = Sdf::capsule(q, {-0.2f, -0.18f}, {0.3f, -0.18f}, 0.035f);
                 // The wheels' tops are at -0.23, clear of the rail at -0.18.
                 const float wheels = Sdf::unite(Sdf::circle(q, {-0.13f, -0.3f}, 0.07f),
                                                 Sdf::circle(q, {0.24f, -0.3f}, 0.07f));
                 return Sdf::unite(Sdf::unite(handle, frame), Sdf::unite(rail, wheels));
             });
         }},
        {"sound_on",
         [](const ShapeBox& b) {
             return b.unitShape([](Vec2 q) {
                 // Both arcs are centred on the cone's wide side and open about 46 to 49 degrees
                 // up and down from the right.
                 const float waves = Sdf::unite(Sdf::arc(q, {0.02f, 0}, 0.16f, -0.8f, 0.8f, 0.035f),
                                                Sdf::arc(q, {0.02f, 0}, 0.3f, -0.85f, 0.85f, 0.035f));
                 return Sdf::unite(speaker(q), waves);
             });
         }},
        {"sound_off",
         [](const ShapeBox& b) {
             return b.unitShape([](Vec2 q) {
                 // The cross's centre; its strokes run from x = 0.16 to 0.38, clear of the
                 // speaker.
                 const Vec2 c(0.27f, 0);
                 const float cross =
                     Sdf::unite(Sdf::capsule(q, c + Vec2(-0.11f, -0.11f), c + Vec2(0.11f, 0.11f), 0.035f),
                                Sdf::capsule(q, c + Vec2(-0.11f, 0.11f), c + Vec2(0.11f, -0.11f), 0.035f));
                 return Sdf::unite(speaker(q), cross);
             });
         }},
        {"close",
         [](const ShapeBox& b) {
             return b.unitShape([](Vec2 q) {
                 return Sdf::unite(Sdf::capsule(q, {-0.24f, -0.24f}, {0.24f, 0.24f}, 0.065f),
                                   Sdf::capsule(q, {-0.24f, 0.24f}, {0.24f, -0.24f}, 0.065f));
             });
         }},
        {"lock",
         [](const ShapeBox& b) {
             return b.unitShape([](Vec2 q) {
                 const float body = Sdf::box(q, {0, -0.13f}, {0.26f, 0.21f}, 0.06f);
                 // The half circle ends at y = 0.14, and the legs carry it down to 0.01, below the
                 // body's top at 0.08, so the shackle sits in the body.
                 const float shackle = Sdf::unite(Sdf::arc(q, {0, 0.14f}, 0.15f, 0.0f, 3.14159f, 0.05f),
                                                  Sdf::unite(Sdf::box(q, {-0.15f, 0.08f}, {0.05f, 0.07f}),
                                                             Sdf::box(q, {0.15f, 0.08f}, {0.05f, 0.07f})));
                 const float keyhole = Sdf::unite(Sdf::circle(q, {0, -0.09f}, 0.055f),
                                                  Sdf::box(q, {0, -0.18f}, {0.025f, 0.07f}, 0.02f));
                 return Sdf::unite(Sdf::subtract(body, keyhole), shackle);
             });
         }},
        {"calendar",
         [](const ShapeBox& b) {
             return b.unitShape([](Vec2 q) {
                 const float page = Sdf::box(q, {0, -0.04f}, {0.3f, 0.28f}, 0.06f);
                 const float window = Sdf::box(q, {0, -0.1f}, {0.22f, 0.16f}, 0.02f);
                 const float day = Sdf::box(q, {0.09f, -0.15f}, {0.06f, 0.06f}, 0.015f);
                 const float rings = Sdf::unite(Sdf::capsule(q, {-0.14f, 0.2f}, {-0.14f, 0.32f}, 0.045f),
                                                Sdf::capsule(q, {0.14f, 0.2f}, {0.14f, 0.32f}, 0.045f));
                 // The order matters: the day lies wholly inside the window, so it must be added
                 // after the window is cut out or the cut would remove it.
                 return Sdf::unite(Sdf::unite(Sdf::subtract(page, window), day), rings);
             });
         }},
        {"tick",
         [](const ShapeBox& b) {
             return b.unitShape([](Vec2 q) {
                 // Both strokes end at (-0.08, -0.19), which makes the elbow.
                 return Sdf::unite(Sdf::capsule(q, {-0.27f, 0.01f}, {-0.08f, -0.19f}, 0.07f),
                                   Sdf::capsule(q, {-0.08f, -0.19f}, {0.29f, 0.23f}, 0.07f));
             });
         }},
    };
    return all;
}

} // namespace

// The panel's second registration passes panelRadius, the function its builder also uses, so the
// radius given to the library agrees with the one drawn. The lookup by "panel" throws if that
// entry is renamed in the table alone.
void ScreenShapes::Register() {
    Core::PuzzleShapes::Register();
    for (const auto& [name, builder] : shapes())
        Engine::ShapeLibrary::Register(name, builder);
    // Panels change size as dialogs open: drawn from one small image at every size.
    Engine::ShapeLibrary::Register("panel", shapes().at("panel"), panelRadius);
    // The hint icon path of the data files and the info dialog.
    Framework::Assets::SetSpriteAlias("UI/hint_icon", "bulb");
}

} // namespace Screens
