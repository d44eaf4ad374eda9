/*
 * Keeps the tree of nodes: a parent owns its children, a scene owns the roots, and a node changes
 * owner by being detached and then adopted or pushed into another list. World transforms and
 * effective activity are not stored but worked out by walking up the parents on each call.
 * Creating, detaching, switching or extending a node bumps the shared tree version. Destruction
 * runs in steps: destroy() marks the subtree and schedules it, and the hooks run apart from the
 * destructor.
 */
#include "engine/Node.h"

#include "engine/App.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    treeChanged();
    endLife();
    // Children first, so a component's destructor never sees a half-freed subtree.
    _children.clear();
    // Every component ends before any is torn down: a callback from another thread that holds
    // one of them finishes first, and none starts after.
    for (const auto& c : _components)
        c->endLife();
    _found.clear();
    _components.clear();
}

Node* Node::create(const std::string& name, Node* parent) {
    std::unique_ptr<Node> node(new Node(name));
    Node* raw = node.get();
    treeChanged();
    if (parent) {
        raw->_parent = parent;
        raw->_scene = parent->_scene;
        parent->_children.push_back(std::move(node));
    } else {
        App::get().activeScene().adopt(std::move(node));
    }
    return raw;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_active) return false;
    return true;
}

void Node::setActive(bool active) {
    if (_active == active) return;
    // Components hear only of a change in effective state. Under an inactive parent the flag
    // changes, but both readings are false and nothing is propagated.
    const bool wasLive = activeInHierarchy();
    _active = active;
    treeChanged();
    const bool live = activeInHierarchy();
    if (wasLive != live) propagateActive(live);
}

void Node::propagateActive(bool live) {
    for (const auto& c : _components)
        c->setLive(live);
    // A child whose own flag is off was not live before and is not now, so its whole subtree is
    // skipped.
    for (const auto& child : _children)
        if (child->_active) child->propagateActive(live);
}

// Only the root's _scene is read, since setParent does not update the field on the nodes it moves.
Scene* Node::scene() const {
    const Node* n = this;
    while (n->_parent)
        n = n->_parent;
    return n->_scene;
}

Node* Node::find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->_name != head) continue;
        if (slash == std::string::npos) return child.get();
        // A failed branch does not end the search: for "a/b" with two children named "a", the
        // second is tried when the first has no "b".
        if (Node* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<Node> Node::detach() {
    treeChanged();
    if (_parent) {
        // From the back: the node detached is mostly the one added last (a pooled copy taken
        // back, a stage's cells recycled last to first), so taking it out costs nothing to shift.
        auto& siblings = _parent->_children;
        // base() points one past the match, hence the - 1: in {A, B, C}, finding B gives base
        // index 2 and so index 1. This relies on the node being in its parent's list.
        const auto it = std::find_if(siblings.rbegin(), siblings.rend(),
                                     [this](const auto& n) { return n.get() == this; })
                            .base() -
                        1;
        auto owned = std::move(*it);
        siblings.erase(it);
        _parent = nullptr;
        return owned;
    }
    return scene()->release(this);
}

void Node::setParent(Node* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    // World values and activity are read before detach() clears _parent, as they depend on the old
    // ancestors.
    const Vec3 world = position();
    const float worldRotation = rotation();
    const bool wasLive = activeInHierarchy();
    auto owned = detach();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        App::get().activeScene().adopt(std::move(owned));
    }
    if (keepWorldPosition) {
        setPosition(world);
        // A world rotation of 90 under a parent at 30 becomes a local 60. Scale is not
        // compensated, so the world size may change.
        _rotation = worldRotation - (_parent ? _parent->rotation() : 0.f);
    }
    const bool live = activeInHierarchy();
    if (wasLive != live) propagateActive(live);
}

int Node::siblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::setAsLastSibling() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    // Moves this node to the end and keeps the others in order: {A, B, C} with A moved becomes {B,
    // C, A}.
    std::rotate(it, it + 1, siblings.end());
    treeChanged();
}

// Scales, rotates, then translates, one level at a time up to the root. With scale 2, rotation 90
// and position (3, 0), local (1, 0) becomes (3, 2).
Vec2 Node::transformPoint(Vec2 local) const {
    const Vec2 scaled{local.x * _scale.x, local.y * _scale.y};
    const Vec2 inParent = rotate(scaled, _rotation) + _position.xy();
    return _parent ? _parent->transformPoint(inParent) : inParent;
}

// Undoes transformPoint in reverse, starting from the outermost ancestor. An axis with zero scale
// cannot be inverted and yields 0 instead of a division by zero.
Vec2 Node::inverseTransformPoint(Vec2 world) const {
    const Vec2 inParent = _parent ? _parent->inverseTransformPoint(world) : world;
    const Vec2 unrotated = rotate(inParent - _position.xy(), -_rotation);
    return {_scale.x != 0 ? unrotated.x / _scale.x : 0.f, _scale.y != 0 ? unrotated.y / _scale.y : 0.f};
}

Vec3 Node::position() const {
    const Vec2 xy = _parent ? _parent->transformPoint(_position.xy()) : _position.xy();
    const float z = _parent ? _parent->position().z + _position.z : _position.z;
    return {xy.x, xy.y, z};
}

void Node::setPosition(Vec3 world) {
    const Vec2 xy = _parent ? _parent->inverseTransformPoint(world.xy()) : world.xy();
    const float z = _parent ? world.z - _parent->position().z : world.z;
    _position = {xy.x, xy.y, z};
}

float Node::rotation() const {
    return _rotation + (_parent ? _parent->rotation() : 0.f);
}

Vec2 Node::lossyScale() const {
    const Vec2 parentScale = _parent ? _parent->lossyScale() : Vec2{1, 1};
    return {parentScale.x * _scale.x, parentScale.y * _scale.y};
}

void Node::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_node = this;
    _components.push_back(std::move(component));
    // The cached answers must go before awake(), or a lookup made there could miss the new
    // component.
    _found.clear();
    treeChanged();
    raw->awake();
    if (raw->_node == this && activeInHierarchy()) raw->setLive(true);
}

void Node::destroy() {
    if (_destroying) return;
    markDestroying();
    App::get().scheduleDestroy(this);
}

// Marking the whole subtree makes a later destroy() on a descendant return early instead of
// scheduling it a second time.
void Node::markDestroying() {
    _destroying = true;
    for (const auto& child : _children)
        child->markDestroying();
}

void Node::runDestroyHooks() {
    for (const auto& child : _children)
        child->runDestroyHooks();
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        c->setLive(false);
        // Set before onDestroy(), so a component's hook runs at most once even if this method is
        // reached again.
        c->_destroyed = true;
        c->onDestroy();
    }
}

void Node::keepAcrossScenes() {
    // Scenes own only roots, so a call on a nested node moves its entire tree.
    Node* root = this;
    while (root->_parent)
        root = root->_parent;
    Scene& kept = App::get().keptScene();
    if (root->_scene == &kept) return;
    kept.adopt(root->_scene->release(root));
}

RoutineHandle Node::StartRoutine(Routine routine) {
    return App::get().routines().start(std::move(routine), lifeToken());
}

} // namespace Engine
