#include "engine/art/ShapeLibrary.h"

#include "engine/art/Sdf.h"

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

// The box a shape is drawn in, in pixels, and the number after the colon in its name.
struct Box {
    float w = 0, h = 0;
    std::optional<float> param;
    float half() const { return std::min(w, h) * 0.5f; }
    float unit() const { return std::min(w, h); }
};

using UnitSdf = std::function<float(Vec2)>;
using Builder = std::function<std::vector<ShapeLayer>(const Box&)>;

// A figure designed in a unit square (-0.5..0.5, y up) centred in the box at the box's smaller
// side, so icons keep their proportions in any box.
ShapeLayer unitLayer(const Box& box, UnitSdf sdf, float grey = 1) {
    const float s = box.unit();
    return {[sdf = std::move(sdf), s](Vec2 p) { return sdf(p / s) * s; }, grey};
}

std::vector<ShapeLayer> unitShape(const Box& box, UnitSdf sdf) {
    return {unitLayer(box, std::move(sdf))};
}

// A figure with a dark outline of the given unit width under its white body.
std::vector<ShapeLayer> outlined(const Box& box, const UnitSdf& sdf, float outline, float bodyGrey = 1) {
    return {unitLayer(
                box, [sdf, outline](Vec2 q) { return sdf(q) - outline; }, 0.16f),
            unitLayer(box, sdf, bodyGrey)};
}

// Route pieces: a stroke through the cell centre whose width is a fixed share of the cell.
// Strokes run past the box edge so that pieces of neighbouring cells meet flush; the end at the
// centre is round.
constexpr float kRouteWidth = 0.34f;

ShapeLayer routeLayer(const Box& box, std::vector<Vec2> ends) {
    const float r = box.unit() * kRouteWidth * 0.5f;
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

std::vector<Vec2> starPoints(int points, float outer, float inner) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = 1.5707963f + float(i) * 3.14159265f / float(points);
        v.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return v;
}

float speaker(Vec2 q) {
    static const std::vector<Vec2> cone = {{-0.2f, 0.1f}, {0.02f, 0.3f}, {0.02f, -0.3f}, {-0.2f, -0.1f}};
    return Sdf::unite(Sdf::box(q, {-0.27f, 0}, {0.09f, 0.1f}, 0.02f), Sdf::polygon(q, cone) - 0.02f);
}

// A pointing hand, fingertip at the top centre, white with a dark outline: index finger up,
// three folded fingers as knuckles, the thumb tucked behind the palm, a cuff at the wrist.
std::vector<ShapeLayer> hand(const Box& box) {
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
    std::vector<ShapeLayer> layers = outlined(box, cuff, outline, 0.8f);
    for (auto& layer : outlined(box, thumb, outline))
        layers.push_back(std::move(layer));
    for (auto& layer : outlined(box, body, outline))
        layers.push_back(std::move(layer));
    layers.push_back(unitLayer(box, creases, 0.16f));
    return layers;
}

const std::map<std::string, Builder>& registry() {
    static const std::map<std::string, Builder> shapes = {
        // Surfaces.
        {"cell",
         [](const Box& b) {
             return std::vector<ShapeLayer>{{[b](Vec2 p) {
                 return Sdf::box(p, {0, 0}, {b.w * 0.5f, b.h * 0.5f}, b.unit() * 0.18f);
             }}};
         }},
        {"panel",
         [](const Box& b) {
             const float radius = std::min(b.param.value_or(24.f), b.half());
             return std::vector<ShapeLayer>{{[b, radius](Vec2 p) {
                 return Sdf::box(p, {0, 0}, {b.w * 0.5f, b.h * 0.5f}, radius);
             }}};
         }},
        {"circle", [](const Box& b) { return unitShape(b, [](Vec2 q) { return q.length() - 0.5f; }); }},
        {"ring",
         [](const Box& b) {
             const float thickness = b.param.value_or(b.unit() * 0.1f);
             return std::vector<ShapeLayer>{{[b, thickness](Vec2 p) {
                 return std::abs(p.length() - (b.half() - thickness * 0.5f)) - thickness * 0.5f;
             }}};
         }},
        {"glow",
         [](const Box& b) {
             return std::vector<ShapeLayer>{{[b](Vec2 p) { return p.length() - b.half(); }, 1, b.half()}};
         }},
        {"confetti",
         [](const Box& b) {
             return std::vector<ShapeLayer>{{[b](Vec2 p) {
                 return Sdf::box(p, {0, 0}, {b.w * 0.5f, b.h * 0.5f}, b.unit() * 0.3f);
             }}};
         }},
        // The line and hints.
        {"route_half",
         [](const Box& b) {
             return std::vector<ShapeLayer>{routeLayer(b, {{0, 1}})};
         }},
        {"route_straight",
         [](const Box& b) {
             return std::vector<ShapeLayer>{routeLayer(b, {{0, 1}, {0, -1}})};
         }},
        {"route_corner",
         [](const Box& b) {
             return std::vector<ShapeLayer>{routeLayer(b, {{0, 1}, {1, 0}})};
         }},
        {"bridge",
         [](const Box& b) {
             return std::vector<ShapeLayer>{{[b](Vec2 p) {
                 return Sdf::box(p, {0, 0}, {b.w * 0.5f, b.h * 0.5f}, b.unit() * 0.08f);
             }}};
         }},
        {"hint", [](const Box& b) { return unitShape(b, [](Vec2 q) { return q.length() - 0.5f; }); }},
        {"hint_link",
         [](const Box& b) {
             // Horizontal; as thick as the box is high.
             const float r = b.h * 0.5f, reach = std::max(b.w * 0.5f - r, 0.f);
             return std::vector<ShapeLayer>{{[r, reach](Vec2 p) {
                 return Sdf::capsule(p, {-reach, 0}, {reach, 0}, r);
             }}};
         }},
        {"hand", hand},
        {"star",
         [](const Box& b) {
             static const std::vector<Vec2> points = starPoints(5, 0.46f, 0.2f);
             return unitShape(b, [](Vec2 q) { return Sdf::polygon(q - Vec2(0, -0.03f), points) - 0.025f; });
         }},
        // Icons.
        {"play",
         [](const Box& b) {
             static const std::vector<Vec2> tri = {{-0.17f, 0.26f}, {-0.17f, -0.26f}, {0.27f, 0}};
             return unitShape(b, [](Vec2 q) { return Sdf::polygon(q, tri) - 0.05f; });
         }},
        {"pause",
         [](const Box& b) {
             return unitShape(b, [](Vec2 q) {
                 return Sdf::unite(Sdf::box(q, {-0.13f, 0}, {0.075f, 0.28f}, 0.04f),
                                   Sdf::box(q, {0.13f, 0}, {0.075f, 0.28f}, 0.04f));
             });
         }},
        {"bulb",
         [](const Box& b) {
             static const std::vector<Vec2> neck = {
                 {-0.17f, 0.0f}, {0.17f, 0.0f}, {0.1f, -0.16f}, {-0.1f, -0.16f}};
             return unitShape(b, [](Vec2 q) {
                 const float glass =
                     Sdf::unite(Sdf::circle(q, {0, 0.12f}, 0.25f), Sdf::polygon(q, neck) - 0.02f);
                 const float base = Sdf::box(q, {0, -0.26f}, {0.11f, 0.08f}, 0.03f);
                 const float gaps = Sdf::unite(Sdf::box(q, {0, -0.18f}, {0.2f, 0.015f}),
                                               Sdf::box(q, {0, -0.27f}, {0.2f, 0.012f}));
                 const float shine = Sdf::arc(q, {0, 0.12f}, 0.16f, 1.9f, 2.9f, 0.03f);
                 return Sdf::subtract(Sdf::unite(glass, Sdf::subtract(base, gaps)), shine);
             });
         }},
        {"video",
         [](const Box& b) {
             static const std::vector<Vec2> lens = {{0.14f, 0.0f}, {0.42f, 0.17f}, {0.42f, -0.17f}};
             return unitShape(b, [](Vec2 q) {
                 return Sdf::unite(Sdf::box(q, {-0.1f, 0}, {0.28f, 0.2f}, 0.07f),
                                   Sdf::polygon(q, lens) - 0.03f);
             });
         }},
        {"home",
         [](const Box& b) {
             static const std::vector<Vec2> roof = {{-0.38f, 0.02f}, {0.0f, 0.36f}, {0.38f, 0.02f}};
             return unitShape(b, [](Vec2 q) {
                 const float house = Sdf::unite(Sdf::polygon(q, roof) - 0.04f,
                                                Sdf::box(q, {0, -0.17f}, {0.25f, 0.2f}, 0.04f));
                 return Sdf::subtract(house, Sdf::box(q, {0, -0.25f}, {0.07f, 0.13f}, 0.03f));
             });
         }},
        {"list",
         [](const Box& b) {
             return unitShape(b, [](Vec2 q) {
                 float d = 1e9f;
                 for (float y : {0.22f, 0.0f, -0.22f})
                     d = Sdf::unite(d, Sdf::unite(Sdf::circle(q, {-0.3f, y}, 0.06f),
                                                  Sdf::capsule(q, {-0.12f, y}, {0.32f, y}, 0.05f)));
                 return d;
             });
         }},
        {"trophy",
         [](const Box& b) {
             return unitShape(b, [](Vec2 q) {
                 const float bowl = Sdf::intersect(
                     Sdf::unite(Sdf::box(q, {0, 0.24f}, {0.22f, 0.1f}), Sdf::circle(q, {0, 0.14f}, 0.22f)),
                     q.y - 0.34f);
                 const float handles = Sdf::unite(Sdf::arc(q, {-0.22f, 0.18f}, 0.1f, 1.57f, 4.71f, 0.035f),
                                                  Sdf::arc(q, {0.22f, 0.18f}, 0.1f, -1.57f, 1.57f, 0.035f));
                 const float stem = Sdf::box(q, {0, -0.14f}, {0.05f, 0.1f});
                 const float base = Sdf::box(q, {0, -0.3f}, {0.17f, 0.06f}, 0.03f);
                 return Sdf::unite(Sdf::unite(bowl, handles), Sdf::unite(stem, base));
             });
         }},
        {"share",
         [](const Box& b) {
             return unitShape(b, [](Vec2 q) {
                 const Vec2 top(0.2f, 0.25f), mid(-0.2f, 0), bottom(0.2f, -0.25f);
                 const float dots =
                     Sdf::unite(Sdf::unite(Sdf::circle(q, top, 0.1f), Sdf::circle(q, mid, 0.1f)),
                                Sdf::circle(q, bottom, 0.1f));
                 return Sdf::unite(dots, Sdf::unite(Sdf::capsule(q, mid, top, 0.035f),
                                                    Sdf::capsule(q, mid, bottom, 0.035f)));
             });
         }},
        {"cart",
         [](const Box& b) {
             static const std::vector<Vec2> basket = {
                 {-0.26f, 0.2f}, {0.38f, 0.2f}, {0.28f, -0.1f}, {-0.18f, -0.1f}};
             return unitShape(b, [](Vec2 q) {
                 const float handle = Sdf::unite(Sdf::capsule(q, {-0.26f, 0.2f}, {-0.31f, 0.3f}, 0.04f),
                                                 Sdf::capsule(q, {-0.31f, 0.3f}, {-0.42f, 0.3f}, 0.04f));
                 const float frame = Sdf::unite(Sdf::polygon(q, basket) - 0.03f,
                                                Sdf::capsule(q, {-0.18f, -0.1f}, {-0.2f, -0.18f}, 0.035f));
                 const float rail = Sdf::capsule(q, {-0.2f, -0.18f}, {0.3f, -0.18f}, 0.035f);
                 const float wheels = Sdf::unite(Sdf::circle(q, {-0.13f, -0.3f}, 0.07f),
                                                 Sdf::circle(q, {0.24f, -0.3f}, 0.07f));
                 return Sdf::unite(Sdf::unite(handle, frame), Sdf::unite(rail, wheels));
             });
         }},
        {"sound_on",
         [](const Box& b) {
             return unitShape(b, [](Vec2 q) {
                 const float waves = Sdf::unite(Sdf::arc(q, {0.02f, 0}, 0.16f, -0.8f, 0.8f, 0.035f),
                                                Sdf::arc(q, {0.02f, 0}, 0.3f, -0.85f, 0.85f, 0.035f));
                 return Sdf::unite(speaker(q), waves);
             });
         }},
        {"sound_off",
         [](const Box& b) {
             return unitShape(b, [](Vec2 q) {
                 const Vec2 c(0.27f, 0);
                 const float cross =
                     Sdf::unite(Sdf::capsule(q, c + Vec2(-0.11f, -0.11f), c + Vec2(0.11f, 0.11f), 0.035f),
                                Sdf::capsule(q, c + Vec2(-0.11f, 0.11f), c + Vec2(0.11f, -0.11f), 0.035f));
                 return Sdf::unite(speaker(q), cross);
             });
         }},
        {"close",
         [](const Box& b) {
             return unitShape(b, [](Vec2 q) {
                 return Sdf::unite(Sdf::capsule(q, {-0.24f, -0.24f}, {0.24f, 0.24f}, 0.065f),
                                   Sdf::capsule(q, {-0.24f, 0.24f}, {0.24f, -0.24f}, 0.065f));
             });
         }},
        {"lock",
         [](const Box& b) {
             return unitShape(b, [](Vec2 q) {
                 const float body = Sdf::box(q, {0, -0.13f}, {0.26f, 0.21f}, 0.06f);
                 const float shackle = Sdf::unite(Sdf::arc(q, {0, 0.14f}, 0.15f, 0.0f, 3.14159f, 0.05f),
                                                  Sdf::unite(Sdf::box(q, {-0.15f, 0.08f}, {0.05f, 0.07f}),
                                                             Sdf::box(q, {0.15f, 0.08f}, {0.05f, 0.07f})));
                 const float keyhole = Sdf::unite(Sdf::circle(q, {0, -0.09f}, 0.055f),
                                                  Sdf::box(q, {0, -0.18f}, {0.025f, 0.07f}, 0.02f));
                 return Sdf::unite(Sdf::subtract(body, keyhole), shackle);
             });
         }},
        {"tick",
         [](const Box& b) {
             return unitShape(b, [](Vec2 q) {
                 return Sdf::unite(Sdf::capsule(q, {-0.27f, 0.01f}, {-0.08f, -0.19f}, 0.07f),
                                   Sdf::capsule(q, {-0.08f, -0.19f}, {0.29f, 0.23f}, 0.07f));
             });
         }},
    };
    return shapes;
}

struct ParsedName {
    std::string base;
    std::optional<float> param;
};

std::optional<ParsedName> parse(const std::string& name) {
    const auto colon = name.find(':');
    ParsedName parsed{name.substr(0, colon), std::nullopt};
    if (colon != std::string::npos) {
        const std::string number = name.substr(colon + 1);
        size_t used = 0;
        try {
            parsed.param = std::stof(number, &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (used != number.size() || *parsed.param < 0) return std::nullopt;
    }
    if (!registry().count(parsed.base)) return std::nullopt;
    return parsed;
}

float layerAlpha(const ShapeLayer& layer, float d) {
    if (layer.softness <= 0) return Sdf::coverage(d);
    const float t = std::clamp(-d / layer.softness, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// How many more pixels along a row keep this layer's alpha where it is: distances change by at
// most one per pixel, so a pixel well inside or well outside vouches for its neighbours.
int steadyRun(const ShapeLayer& layer, float d) {
    const float margin = layer.softness <= 0 ? std::abs(d) - 0.5f : (d >= 0 ? d : -d - layer.softness);
    return margin > 0 ? int(margin) : 0;
}

} // namespace

bool ShapeLibrary::has(const std::string& name) {
    return parse(name).has_value();
}

std::vector<std::string> ShapeLibrary::names() {
    std::vector<std::string> all;
    for (const auto& [name, builder] : registry())
        all.push_back(name);
    return all;
}

std::vector<ShapeLayer> ShapeLibrary::layers(const std::string& name, int width, int height) {
    const auto parsed = parse(name);
    if (!parsed) throw std::invalid_argument("Unknown shape \"" + name + "\"");
    return registry().at(parsed->base)(Box{float(width), float(height), parsed->param});
}

PixelImage ShapeLibrary::rasterise(const std::string& name, int width, int height, int quarterTurns) {
    const std::vector<ShapeLayer> shape = layers(name, width, height);
    const int turns = ((quarterTurns % 4) + 4) % 4;
    PixelImage image = turns % 2 ? PixelImage(height, width) : PixelImage(width, height);
    // Pixel centres are turned back into the shape's own frame (y up, origin at the centre).
    static const int cosTable[] = {1, 0, -1, 0}, sinTable[] = {0, 1, 0, -1};
    const float c = float(cosTable[turns]), s = float(sinTable[turns]);
    const float bottomGrey = shape.empty() ? 1.f : shape.front().grey;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width;) {
            const Vec2 screen(float(x) + 0.5f - float(image.width) * 0.5f,
                              float(image.height) * 0.5f - float(y) - 0.5f);
            const Vec2 p(c * screen.x + s * screen.y, -s * screen.x + c * screen.y);
            float alpha = 0, premultiplied = 0;
            int run = image.width;
            for (const ShapeLayer& layer : shape) {
                const float d = layer.distance(p);
                const float a = layerAlpha(layer, d);
                run = std::min(run, steadyRun(layer, d));
                premultiplied = premultiplied * (1 - a) + layer.grey * a;
                alpha = alpha * (1 - a) + a;
            }
            // Fully transparent pixels keep the shape's tone so filtering never darkens edges.
            const float grey = alpha > 0 ? premultiplied / alpha : bottomGrey;
            const uint8_t tone = uint8_t(std::lround(std::clamp(grey, 0.f, 1.f) * 255));
            const uint8_t coverage = uint8_t(std::lround(alpha * 255));
            for (const int end = std::min(image.width, x + 1 + run); x < end; ++x) {
                uint8_t* px = image.at(x, y);
                px[0] = px[1] = px[2] = tone;
                px[3] = coverage;
            }
        }
    }
    return image;
}

} // namespace Engine
