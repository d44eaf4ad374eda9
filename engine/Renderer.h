#pragma once

#include "engine/DrawList.h"

namespace Engine {

class App;

// Turns the scene into the frame's draw list: world sprites through the main camera, then the
// UI layers in sorting order.
class Renderer {
public:
    static DrawList build(App& app);
};

} // namespace Engine
