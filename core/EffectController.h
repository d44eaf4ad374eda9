#pragma once

#include "engine/Component.h"

#include <memory>
#include <vector>

namespace Engine {
class Node;
}
namespace Framework {
class Template;
}

namespace Core {

// Spawns celebration effects by index under a parent; each copy animates by itself and goes with
// the parent.
class EffectController : public Engine::Component {
public:
    Engine::Node* EffectsParent = nullptr;
    std::vector<std::shared_ptr<Framework::Template>> Effects;

    // An index outside the list does nothing.
    void ShowEffect(int idx);
};

} // namespace Core
