/*
 * Posts a named text to the app, then walks the active nodes and hands it to the receivers on
 * nodes of that name.
 */
#include "engine/Messages.h"

#include "engine/App.h"
#include "engine/Node.h"

#include <functional>
#include <vector>

namespace Engine {

namespace {
void deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    // Collected before any delivery, so onMessage can change the tree without disturbing the lists
    // being walked.
    std::vector<Handle<Component>> receivers;
    std::function<void(Node&)> visit = [&](Node& node) {
        // Skips the whole subtree too, not just this node.
        if (!node.activeSelf() || node.isDestroying()) return;
        if (node.name() == objectName)
            for (const auto& c : node.components())
                if (dynamic_cast<MessageReceiver*>(c.get())) receivers.push_back(c->handle<Component>());
        for (const auto& child : node.children())
            visit(*child);
    };
    App::get().forEachRoot(visit);
    // A receiver may destroy another, or itself, on the way.
    for (const auto& receiver : receivers)
        if (auto* live = dynamic_cast<MessageReceiver*>(receiver.get())) live->onMessage(method, text);
}
} // namespace

void Messages::Send(const std::string& objectName, const std::string& method, const std::string& text) {
    if (!App::exists()) return;
    // Captures copies, so delivery does not depend on the caller's strings.
    App::get().post([objectName, method, text] { deliver(objectName, method, text); });
}

} // namespace Engine
