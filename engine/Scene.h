#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Node;

// A loaded scene: the root nodes it owns. The App also keeps one scene of nodes that survive
// scene changes.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<Node>>& roots() const { return _roots; }

    void adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> release(Node* node);

private:
    std::string _name;
    std::vector<std::unique_ptr<Node>> _roots;
};

} // namespace Engine
