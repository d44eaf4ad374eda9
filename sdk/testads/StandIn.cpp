#include "sdk/testads/StandIn.h"

#include "engine/Log.h"
#include "engine/Node.h"

#include <map>
#include <thread>

namespace Sdk {

StandIn& StandIn::Of(const std::string& name, const std::string& settingsPrefix) {
    static std::map<std::string, Engine::Handle<StandIn>> made;
    if (StandIn* live = made[name].get()) return *live;
    Engine::Node* node = Engine::Node::create(name);
    node->keepAcrossScenes();
    auto* standIn = node->addComponent<StandIn>(StandInBehaviour::FromSettings(settingsPrefix));
    made[name] = standIn->handle<StandIn>();
    return *standIn;
}

bool StandIn::NextLoadFills() {
    ++_loads;
    // With fillEvery 3, loads 3 and 6 fill. The test for 0 must precede the remainder.
    return _behaviour.fillEvery > 0 && _loads % _behaviour.fillEvery == 0;
}

void StandIn::Deliver(const std::function<void()>& callback) const {
    if (!_behaviour.backgroundCallbacks) {
        callback();
        return;
    }
    // Capturing by reference works because join waits below. An exception leaving the thread would
    // end the program.
    std::thread delivery([&callback] {
        try {
            callback();
        } catch (const std::exception& e) {
            Engine::Log::error(std::string("ad SDK callback failed: ") + e.what());
        }
    });
    delivery.join();
}

} // namespace Sdk
