#include "sdk/testads/StandIn.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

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
    return _behaviour.fillEvery > 0 && _loads % _behaviour.fillEvery == 0;
}

void StandIn::Schedule(float seconds, std::weak_ptr<Engine::LifeToken> owner, std::function<void()> fn) {
    _pending.push_back({Engine::Time::time() + seconds, std::move(owner), std::move(fn)});
}

void StandIn::Deliver(const std::function<void()>& callback) const {
    if (!_behaviour.backgroundCallbacks) {
        callback();
        return;
    }
    std::thread delivery([&callback] {
        try {
            callback();
        } catch (const std::exception& e) {
            Engine::Log::error(std::string("ad SDK callback failed: ") + e.what());
        }
    });
    delivery.join();
}

void StandIn::update() {
    // Callbacks scheduled while these run wait for a later frame.
    std::vector<Pending> due, later;
    for (Pending& p : _pending)
        (p.due <= Engine::Time::time() ? due : later).push_back(std::move(p));
    _pending = std::move(later);
    for (const Pending& p : due) {
        const auto owner = p.owner.lock();
        if (owner && owner->alive()) p.fn();
    }
}

} // namespace Sdk
