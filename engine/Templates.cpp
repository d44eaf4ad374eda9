/*
 * Keeps builders in one map by name and runs the matching one to make each copy.
 */
#include "engine/Templates.h"

#include <stdexcept>

namespace Engine {

std::map<std::string, Templates::Builder>& Templates::builders() {
    // Built on first use, so other files may register templates during their static
    // initialisation.
    static std::map<std::string, Builder> all;
    return all;
}

void Templates::add(const std::string& name, Builder builder) {
    builders()[name] = std::move(builder);
}

bool Templates::has(const std::string& name) {
    return builders().count(name) > 0;
}

Node* Templates::instantiate(const std::string& name, Node* parent) {
    auto it = builders().find(name);
    if (it == builders().end()) throw std::invalid_argument("no template named " + name);
    return it->second(parent);
}

} // namespace Engine
