#pragma once

#include "engine/Rect.h"

#include "engine/Json.h"

#include <functional>
#include <map>

namespace Engine {

class App;

// What a script's `state` command writes. The engine fills in what it knows: frame, time,
// screen size, the active scene, every visible button and toggle (node name, enabled, on-screen
// rectangle), every visible text (its layout rectangle, the rectangle of the "panel" it is drawn
// on if any, and, where the backend lays text out, "ink": the box its pixels take, and "lines":
// how many lines) and every visible icon (a
// picture other than a panel: node name, art, drawn rectangle), each with the "layer" it is
// drawn in (its canvas's sorting order). What an opaque panel drawn later covers whole is not
// visible. The parts of the game add their own facts (dialogs, the
// game controller's state, cells, hint count...) through reporters registered here.
// Rectangles are [x, y, width, height] in window pixels from the top-left, the coordinates a
// script taps.
class StateReport {
public:
    using Reporter = std::function<void(Engine::Json::Value& state)>;

    // Returns an id for remove().
    static int add(Reporter reporter);
    static void remove(int id);

    static Engine::Json::Value collect(App& app);
    // A screen rectangle (pixels from the bottom-left) as [x, y, w, h] from the top-left.
    static Engine::Json::Value topLeftRect(const Rect& screenRect, float screenHeight);

private:
    static std::map<int, Reporter>& reporters();
    static inline int _nextId = 1;
};

} // namespace Engine
