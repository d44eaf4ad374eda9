#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <memory>
#include <vector>

namespace Engine {
class Node;
}

namespace Framework {

class Poolable;
class Template;

// Idle copies of one pooled template, kept hidden under "<template> Pool" beneath the root
// "ZPools", which survives scene changes. The most recently returned copy is handed out first.
class ObjectPool : public Engine::Component {
public:
    // The root all pools hang under, made when first needed.
    static Engine::Node& Pools();
    // A new pool for template.
    static ObjectPool& GetPool(std::shared_ptr<Template> templ);

    // An idle copy (shown again) or a new one; its pool listeners hear OnSpawn.
    Poolable& GetObject();
    // Takes a copy back: its pool listeners hear OnRecycle, it moves under the pool unless it
    // asks not to, and it is hidden. A copy already idle is left alone.
    void AddObject(Poolable& obj);

    size_t availableCount() const { return _availableObjects.size(); }

private:
    Poolable& makeCopy();

    std::shared_ptr<Template> _template;
    std::vector<Engine::Handle<Poolable>> _availableObjects;
};

} // namespace Framework
