/*
 * Keeps shape builders by name and turns a name, with an optional number after a colon, into
 * layers, a slice corner or a finished picture. Each lookup by name goes through parse, which
 * checks the registry, so a shape must be registered before it is asked for. Rasterising samples
 * the layers' distances at pixel centres and blends them bottom to top.
 */
#include "engine/art/ShapeLibrary.h"

#include "engine/art/Sdf.h"

#include <algorithm>

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

struct Registered {
    ShapeLibrary::Builder builder;
    ShapeLibrary::Margin margin;
};

// The shapes registered so far, by name.
std::map<std::string, Registered>& registry() {
    // Built on first use, so a registration made while another file's statics are being
    // initialised already finds the map.
    static std::map<std::string, Registered> shapes;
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
        // The number must use up the whole rest of the name: "a:12" gives 12, while "a:12px" stops
        // after 2 of 4 characters and is refused, as is a negative number.
        if (used != number.size() || *parsed.param < 0) return std::nullopt;
    }
    if (!registry().count(parsed.base)) return std::nullopt;
    return parsed;
}

float layerAlpha(const ShapeLayer& layer, float d) {
    if (layer.softness <= 0) return Sdf::coverage(d);
    // With softness 4, a distance of -2 gives t = 0.5 and alpha 0.5; alpha is 0 from the edge
    // outwards and 1 from 4 pixels inside.
    const float t = std::clamp(-d / layer.softness, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// How many more pixels along a row keep this layer's alpha where it is: distances change by at
// most one per pixel, so a pixel well inside or well outside vouches for its neighbours.
int steadyRun(const ShapeLayer& layer, float d) {
    // For a hard layer at -10.2 the margin is 9.7, so 9 more pixels are sure to stay at -1.2 or
    // deeper, still fully covered.
    const float margin = layer.softness <= 0 ? std::abs(d) - 0.5f : (d >= 0 ? d : -d - layer.softness);
    return margin > 0 ? int(margin) : 0;
}

} // namespace

void ShapeLibrary::Register(const std::string& name, Builder builder, Margin margin) {
    // Registering a name again replaces its earlier builder and margin.
    registry()[name] = {std::move(builder), std::move(margin)};
}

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
    return registry().at(parsed->base).builder(ShapeBox{float(width), float(height), parsed->param});
}

int ShapeLibrary::sliceCorner(const std::string& name, int width, int height) {
    const auto parsed = parse(name);
    if (!parsed) return 0;
    const Margin& margin = registry().at(parsed->base).margin;
    if (!margin) return 0;
    // One pixel past the margin, so that the middle row and column are clear of it.
    const auto corner = [&](int w, int h) {
        return int(std::ceil(margin(ShapeBox{float(w), float(h), parsed->param}))) + 1;
    };
    // Two corners and a one-pixel middle make the smallest sliceable box: a margin of 7.2 gives
    // corner 9 and side 19. The corner must come out the same at that size, so a margin that
    // scales with the box yields 0, meaning no slicing.
    const int c = corner(width, height), side = 2 * c + 1;
    if (side > width || side > height || corner(side, side) != c) return 0;
    return c;
}

PixelImage ShapeLibrary::rasterise(const std::string& name, int width, int height, int quarterTurns) {
    const std::vector<ShapeLayer> shape = layers(name, width, height);
    // The second modulo brings negative turns into 0..3: -1 becomes 3.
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
            // This is the inverse rotation. After one turn the shape's point (1, 0) shows at
            // screen (0, 1), so turns run counter-clockwise.
            const Vec2 p(c * screen.x + s * screen.y, -s * screen.x + c * screen.y);
            float alpha = 0, premultiplied = 0;
            int run = image.width;
            for (const ShapeLayer& layer : shape) {
                const float d = layer.distance(p);
                const float a = layerAlpha(layer, d);
                // The run is only as long as the least steady layer allows.
                run = std::min(run, steadyRun(layer, d));
                // Grey is summed weighted by alpha and divided out below: white at half coverage
                // over solid 0.16 gives 0.58.
                premultiplied = premultiplied * (1 - a) + layer.grey * a;
                alpha = alpha * (1 - a) + a;
            }
            // Fully transparent pixels keep the shape's tone so filtering never darkens edges.
            const float grey = alpha > 0 ? premultiplied / alpha : bottomGrey;
            const uint8_t tone = uint8_t(std::lround(std::clamp(grey, 0.f, 1.f) * 255));
            const uint8_t coverage = uint8_t(std::lround(alpha * 255));
            // This loop advances x for the outer one, and always by at least one pixel since run
            // is never negative.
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
