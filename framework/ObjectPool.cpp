/*
 * Reuses copies of a template instead of building a new one each time. A copy is made when no idle
 * one is left, remembers its pool and its listeners, and then alternates between GetObject, which
 * shows it, and AddObject, which hides it. Idle copies are held by handle, so one destroyed in the
 * meantime is passed over.
 */
#include "framework/ObjectPool.h"

#include "engine/Node.h"
#include "framework/IPoolListener.h"
#include "framework/Poolable.h"
#include "framework/Template.h"

namespace Framework {

namespace {
Engine::Handle<Engine::Node> poolsRoot;
} // namespace

Engine::Node& ObjectPool::Pools() {
    if (Engine::Node* root = poolsRoot.get(); root && !root->isDestroying()) return *root;
    Engine::Node* root = Engine::Node::create("ZPools");
    root->keepAcrossScenes();
    poolsRoot = root->handle();
    return *root;
}

ObjectPool& ObjectPool::GetPool(std::shared_ptr<Template> templ) {
    Engine::Node* holder = Engine::Node::create(templ->name() + " Pool", &Pools());
    auto* pool = holder->addComponent<ObjectPool>();
    pool->_template = std::move(templ);
    return *pool;
}

Poolable& ObjectPool::makeCopy() {
    Engine::Node* copy = _template->instantiate(&node());
    auto* poolable = copy->getComponent<Poolable>();
    if (!poolable) poolable = copy->addComponent<Poolable>();
    poolable->Pool = handle<ObjectPool>();
    // Listeners are gathered once, here. The handle kept beside each raw pointer tells whether the
    // component still exists before the pointer is used.
    for (Engine::Component* component : copy->getComponentsInChildren<Engine::Component>(true))
        if (auto* listener = dynamic_cast<IPoolListener*>(component))
            poolable->_listeners.emplace_back(component->handle<Engine::Component>(), listener);
    return *poolable;
}

Poolable& ObjectPool::GetObject() {
    Poolable* obj = nullptr;
    while (!obj && !_availableObjects.empty()) {
        obj = _availableObjects.back().get(); // null when destroyed while idle
        _availableObjects.pop_back();
    }
    if (obj)
        obj->node().setActive(true);
    else
        obj = &makeCopy();
    obj->_idle = false;
    for (const auto& [component, listener] : obj->_listeners)
        if (component) listener->OnSpawn();
    return *obj;
}

void ObjectPool::AddObject(Poolable& obj) {
    if (obj._idle) return;
    // Set before the listeners run, so a listener that gives the same copy back from OnRecycle is
    // stopped by the check above.
    obj._idle = true;
    for (const auto& [component, listener] : obj._listeners)
        if (component) listener->OnRecycle();
    if (!obj.DontReparent) obj.node().setParent(&node(), false);
    obj.node().setActive(false);
    _availableObjects.push_back(obj.handle<Poolable>());
}

} // namespace Framework
