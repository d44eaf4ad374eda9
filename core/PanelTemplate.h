#pragma once

#include <memory>

namespace Engine {
class Node;
}
namespace Framework {
class Template;
}

namespace Core {

// The cell template: a node tagged "Panel" with a one-unit touch area, an undrawn face, and the
// hidden fill, route pieces, bridge, hint mark and hint link the drawing rules show. Its copies
// are pooled, so the cells of one stage are reused by the next.
class PanelTemplate {
public:
    static constexpr const char* Path = "Prefabs/Panel";
    static constexpr const char* Tag = "Panel";

    // Registers the builder under Path (again is harmless).
    static void Register();
    // The pooled template at Path, registering it first when needed.
    static std::shared_ptr<Framework::Template> Get();
    // A fresh cell under parent, outside any pool.
    static Engine::Node* Build(Engine::Node* parent);
};

} // namespace Core
