#pragma once

#include <functional>
#include <map>
#include <string>

namespace Engine {

class Node;

// Named builders of node subtrees: "a copy of a template" is a fresh subtree from its builder.
// Screen and dialog layouts are templates written in code beside their controllers.
class Templates {
public:
    using Builder = std::function<Node*(Node* parent)>;

    static void add(const std::string& name, Builder builder);
    static bool has(const std::string& name);
    // A new copy under parent (or a root of the active scene). Throws std::invalid_argument
    // for an unknown name.
    static Node* instantiate(const std::string& name, Node* parent = nullptr);

private:
    static std::map<std::string, Builder>& builders();
};

} // namespace Engine
