#pragma once

#include "engine/Color.h"
#include "engine/DrawCommand.h"

#include <vector>

namespace Engine {

// Everything one frame draws: the clear colour, then the commands back to front.
struct DrawList {
    Color clearColor = Color::black();
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList&) const = default;
};

} // namespace Engine
