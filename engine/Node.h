#pragma once

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// A scene object: name, tag, active flag, a place in the tree, a local transform (position,
// rotation in degrees about the depth axis, scale) and components.
class Node : public Lifetime {
public:
    // A new active node under parent, or a root of the active scene when parent is null.
    static Node* create(const std::string& name, Node* parent = nullptr);
    ~Node();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }

    bool activeSelf() const { return _active; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Tree.
    Node* parent() const { return _parent; }
    Scene* scene() const;
    size_t childCount() const { return _children.size(); }
    Node* child(size_t index) const { return _children.at(index).get(); }
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    // A descendant by name, or by a path of names separated by '/'.
    Node* find(const std::string& path) const;
    void setParent(Node* parent, bool keepWorldPosition = true);
    int siblingIndex() const;
    void setAsLastSibling();

    // Local transform.
    Vec3 localPosition() const { return _position; }
    void setLocalPosition(Vec3 position) { _position = position; }
    float localRotation() const { return _rotation; }
    void setLocalRotation(float degrees) { _rotation = degrees; }
    Vec3 localScale() const { return _scale; }
    void setLocalScale(Vec3 scale) { _scale = scale; }

    // World transform (2-D: x, y; depth carried along).
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    Vec2 lossyScale() const;
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    // Components.
    template <typename T, typename... Args> T* addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }
    // The first component that is a T.
    template <typename T> T* getComponent() const {
        const std::vector<void*>& all = found<T>();
        return all.empty() ? nullptr : static_cast<T*>(all.front());
    }
    // fn(T&) for each component that is a T, in the order they were added; fn adds none.
    template <typename T, typename Fn> void forEachComponent(Fn&& fn) const {
        for (void* c : found<T>())
            fn(*static_cast<T*>(c));
    }
    // component, one of this node's, as a T; null when it is not one.
    template <typename T> T* componentAs(const Component& component) const {
        for (void* c : found<T>())
            if (static_cast<const Component*>(static_cast<T*>(c)) == &component) return static_cast<T*>(c);
        return nullptr;
    }
    template <typename T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collect<T>(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Destruction is deferred to the end of the frame; the node and its subtree stay usable
    // until then.
    void destroy();
    bool isDestroying() const { return _destroying; }
    // Moves this root node into the scene of nodes that survive scene changes.
    void keepAcrossScenes();

    // A routine owned by this node: it stops when the node is destroyed.
    RoutineHandle StartRoutine(Routine routine);

    Handle<Node> handle() { return handleOf(this); }

    // Moves on whenever a node comes or goes, moves in the tree, turns on or off, or gains a
    // component: what was gathered from the tree at one version holds while it stays.
    static uint64_t treeVersion() { return _treeVersion; }

private:
    friend class Scene;
    friend class App;
    explicit Node(std::string name);
    void attach(std::unique_ptr<Component> component);
    void propagateActive(bool live);
    template <typename T> void collect(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        collectBelow<T>(found, includeInactive);
    }
    // The parents are known active: each node below need only look at its own flag.
    template <typename T> void collectBelow(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_active) return;
        forEachComponent<T>([&found](T& t) { found.push_back(&t); });
        for (const auto& child : _children)
            child->collectBelow<T>(found, includeInactive);
    }
    // The components that are a T. Answers are kept per type until a component is added: every
    // frame asks each node on screen for the same few types, mostly to hear "none".
    template <typename T> const std::vector<void*>& found() const {
        const void* key = &typeKey<T>;
        for (const Found& f : _found)
            if (f.type == key) return f.components;
        std::vector<void*> all;
        for (const auto& c : _components)
            if (T* t = componentCast<T>(c.get())) all.push_back(t);
        return _found.emplace_back(Found{key, std::move(all)}).components;
    }
    std::unique_ptr<Node> detach();
    static void treeChanged() { ++_treeVersion; }
    void markDestroying();
    void runDestroyHooks();

    std::string _name;
    std::string _tag = "Untagged";
    bool _active = true;
    bool _destroying = false;
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    // getComponent's answers, by type; emptied whenever _components changes.
    struct Found {
        const void* type;
        std::vector<void*> components;
    };
    template <typename T> static constexpr char typeKey = 0;
    mutable std::vector<Found> _found;
    static inline uint64_t _treeVersion = 0;
    Vec3 _position;
    float _rotation = 0;
    Vec3 _scale = Vec3::one();
};

} // namespace Engine
