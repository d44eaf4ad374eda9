#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <string>

namespace Engine {

class Node;

// Behaviour attached to a node. Hooks run in this order: awake (when added), onEnable (when the
// component and its node become active), start (before its first update), update (each frame
// while active), onDisable, onDestroy (at the end of the frame the node was destroyed in).
// onApplicationPause / onApplicationQuit reach every live component.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    Node& node() const { return *_node; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    // Enabled and its node active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs a routine owned by this component: it stops when the component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) { handle.stop(); }

    template <typename T> Handle<T> handle() { return handleOf(static_cast<T*>(this)); }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

public:
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Node;
    friend class App;
    void runStart();
    void runUpdate() { update(); }
    void setLive(bool live);

    Node* _node = nullptr;
    bool _enabled = true;
    bool _live = false; // onEnable has run and onDisable has not
    bool _started = false;
    bool _destroyed = false;
};

} // namespace Engine
