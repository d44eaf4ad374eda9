#pragma once

#include "engine/Component.h"
#include "sdk/FrameTimer.h"
#include "sdk/testads/StandInBehaviour.h"

#include <functional>
#include <string>

namespace Sdk {

// The running part of an ad SDK stand-in: its behaviour, which loads it fills, and its pending
// callbacks, each run from the frame loop when its time has come, never inside the call that
// caused it (as a real SDK answers later, from its own code). They end with the stand-in.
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
    // The SDK's answers later (see FrameTimer), each given the SDK object it belongs to.
    FrameTimer& Later() { return _later; }
    // Runs one of the SDK's callbacks into the app: on a thread of its own when the behaviour
    // says so (waited for, so callbacks keep their order), otherwise here.
    void Deliver(const std::function<void()>& callback) const;

private:
    StandInBehaviour _behaviour;
    int _loads = 0;
    FrameTimer _later;
};

} // namespace Sdk
