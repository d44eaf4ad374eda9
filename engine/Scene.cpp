/*
 * Owns a scene's root nodes from adopt() until release() hands them back, and reports both changes
 * through Node::treeChanged().
 */
#include "engine/Scene.h"

#include "engine/Node.h"

#include <algorithm>

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}
Scene::~Scene() = default;

void Scene::adopt(std::unique_ptr<Node> node) {
    Node::treeChanged();
    node->_scene = this;
    _roots.push_back(std::move(node));
}

// Gives null, and reports no change, when the node is not a root here.
std::unique_ptr<Node> Scene::release(Node* node) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [node](const auto& n) { return n.get() == node; });
    if (it == _roots.end()) return nullptr;
    Node::treeChanged();
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

} // namespace Engine
