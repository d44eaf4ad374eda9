#pragma once

#include "engine/DrawCommand.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine::Ui {

// A text in its rectangle; "\n" breaks lines. Font size in reference pixels.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;
    bool bold = false;
    // In the display face (titles and headings) rather than the screen face.
    bool display = false;
    TextAlign align = TextAlign::Center;
};

} // namespace Engine::Ui
