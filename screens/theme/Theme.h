#pragma once

#include "engine/Color.h"

namespace Screens::Data {

// One colour theme. Screens colour themselves from the current theme and again whenever it
// changes; the stage cells keep their own palette on top of BgColor.
struct Theme {
    Engine::Color TitleColor;      // the home screen's title
    Engine::Color BgColor;         // screen backgrounds and the game camera
    Engine::Color TopPanelColor;   // the bar at the top of the level and stage lists
    Engine::Color PanelColor;      // dialog cards and list rows
    Engine::Color TextColor;       // body text on the background and on panels
    Engine::Color SubTextColor;    // captions, counters and other secondary text
    Engine::Color AccentColor;     // the main button of a screen or dialog, highlights
    Engine::Color AccentTextColor; // text and icons on AccentColor
    Engine::Color ButtonColor;     // the other buttons' faces
    Engine::Color ButtonTextColor; // text and icons on ButtonColor
    Engine::Color LockedColor;     // locked stages and modes
    Engine::Color DimColor;        // the veil behind an open dialog (translucent)

    // Warm paper with ink-blue text and a coral accent.
    static Theme Light();
    // Deep night blue with soft white text and an amber accent.
    static Theme Dark();
};

} // namespace Screens::Data
