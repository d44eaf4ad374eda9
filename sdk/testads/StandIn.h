#pragma once

#include "engine/Component.h"
#include "sdk/testads/StandInBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Sdk {

// The running part of an ad SDK stand-in: its behaviour, which loads it fills, and its pending
// callbacks, each run from the frame loop when its time has come, never inside the call that
// caused it (as a real SDK answers later, from its own code).
class StandIn : public Engine::Component {
public:
    // The stand-in of that name, made on first use on a node of that name kept across scenes,
    // its behaviour read from the settings with the prefix.
    static StandIn& Of(const std::string& name, const std::string& settingsPrefix);

    explicit StandIn(StandInBehaviour behaviour) : _behaviour(std::move(behaviour)) {}

    const StandInBehaviour& Behaviour() const { return _behaviour; }
    void SetBehaviour(StandInBehaviour behaviour) { _behaviour = std::move(behaviour); }

    // Whether the next load is filled ("every N" fills the N-th, 2N-th, ... load).
    bool NextLoadFills();
    // The loads asked for so far.
    int Loads() const { return _loads; }
    // Runs fn once `seconds` of game time have passed (0: the next frame), in the order
    // scheduled, unless the SDK object owning it has ended by then.
    void Schedule(float seconds, std::weak_ptr<Engine::LifeToken> owner, std::function<void()> fn);
    // Runs one of the SDK's callbacks into the app: on a thread of its own when the behaviour
    // says so (waited for, so callbacks keep their order), otherwise here.
    void Deliver(const std::function<void()>& callback) const;

protected:
    void update() override;

private:
    struct Pending {
        double due;
        std::weak_ptr<Engine::LifeToken> owner;
        std::function<void()> fn;
    };

    StandInBehaviour _behaviour;
    int _loads = 0;
    std::vector<Pending> _pending;
};

} // namespace Sdk
