#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

#include <string>

namespace Engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// One thing to draw, in window pixels with the origin at the top-left corner and y pointing
// down (as a screenshot is read). The backend draws the commands of a frame in order.
struct DrawCommand {
    enum class Kind { Rect, Sprite, Text };
    Kind kind = Kind::Rect;
    std::string shape;  // Sprite: the art name (see engine/art)
    Vec2 center;        // centre of the drawn box
    Vec2 size;          // width and height of the box before rotation, scale included
    float angle = 0;    // degrees, counter-clockwise as seen on screen
    Color color;        // tint, alpha included
    std::string text;   // Text
    float fontSize = 0; // Text: pixel height
    bool bold = false;
    bool display = false; // Text: the display face, for titles and headings
    TextAlign align = TextAlign::Center;
    bool clipped = false;
    Rect clip; // when clipped: the visible box, top-left origin (x, y = top edge)

    bool operator==(const DrawCommand&) const = default;

    static DrawCommand makeSprite(std::string shape, Vec2 center, Vec2 size, Color color = Color::white(),
                                  float angle = 0) {
        DrawCommand c;
        c.kind = Kind::Sprite;
        c.shape = std::move(shape);
        c.center = center;
        c.size = size;
        c.color = color;
        c.angle = angle;
        return c;
    }
    static DrawCommand makeText(std::string value, Vec2 center, Vec2 size, float fontSize,
                                TextAlign align = TextAlign::Center, bool bold = false) {
        DrawCommand c;
        c.kind = Kind::Text;
        c.text = std::move(value);
        c.center = center;
        c.size = size;
        c.fontSize = fontSize;
        c.align = align;
        c.bold = bold;
        return c;
    }
};

} // namespace Engine
