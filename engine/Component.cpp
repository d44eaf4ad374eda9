/*
 * Funnels the switches of a component and its node through setLive, so onEnable and onDisable
 * alternate, and hands routines to the app under the component's life token.
 */
#include "engine/Component.h"

#include "engine/App.h"
#include "engine/Node.h"

namespace Engine {

void Component::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_node && _node->activeInHierarchy()) setLive(enabled);
}

bool Component::isActiveAndEnabled() const {
    return _live;
}

void Component::setLive(bool live) {
    if (_destroyed) return;
    // A node going live leaves a disabled component off; setEnabled turns it on later.
    live = live && _enabled;
    if (live == _live) return;
    _live = live;
    if (live)
        onEnable();
    else
        onDisable();
}

void Component::runStart() {
    _started = true;
    start();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return App::get().routines().start(std::move(routine), lifeToken());
}

} // namespace Engine
