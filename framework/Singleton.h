#pragma once

#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"

namespace Framework {

// Base of scene objects of which only one may live at a time (T is the subclass). The first T
// registers itself when it is added; a later one is a duplicate and destroys its node at once,
// without running any other hook. Layout fields such as Persistent are written after the
// component is added, so the instance keeps itself across scenes and runs setup() in its start
// step; a subclass that overrides start() calls Singleton<T>::start() first.
template <typename T> class Singleton : public Engine::Component {
public:
    // When set (by the layout), the instance survives scene changes.
    bool Persistent = false;

    // The live instance, looked up in the loaded scenes when none is known; null when none.
    static T* Instance() {
        if (T* known = instance.get(); known && !known->node().isDestroying()) return known;
        instance = Engine::handleOf(find());
        return instance.get();
    }

protected:
    virtual void setup() {}

    void awake() override {
        if (Instance() == this) return;
        setEnabled(false); // no onEnable, start or update for a duplicate
        node().destroy();
    }

    void start() override {
        if (Persistent) node().keepAcrossScenes();
        setup();
    }

private:
    static T* find() {
        T* found = nullptr;
        Engine::App::get().forEachRoot([&found](Engine::Node& root) {
            if (found) return;
            for (T* candidate : root.getComponentsInChildren<T>(true))
                if (!candidate->node().isDestroying()) {
                    found = candidate;
                    return;
                }
        });
        return found;
    }

    static inline Engine::Handle<T> instance;
};

} // namespace Framework
