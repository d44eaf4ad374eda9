#pragma once

#include "engine/DrawList.h"
#include "engine/ui/UiTree.h"

#include <optional>

namespace Engine {

class App;

// Turns the scene into the frame's draw list: world sprites through the main camera, then the
// UI layers in sorting order.
class Renderer {
public:
    static DrawList build(App& app);
    // How one UI graphic is drawn; none when it draws nothing.
    static std::optional<DrawCommand> uiCommand(const Ui::UiTree::Entry& entry);
};

} // namespace Engine
