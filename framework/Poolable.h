#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <utility>
#include <vector>

namespace Framework {

class IPoolListener;
class ObjectPool;

// Carried by every copy of a pooled template. The pool adds one to copies whose template did
// not; a template adds its own to set DontReparent.
class Poolable : public Engine::Component {
public:
    // When set, a copy given back keeps its current parent instead of moving under its pool.
    bool DontReparent = false;
    // The pool this copy belongs to.
    Engine::Handle<ObjectPool> Pool;

    // Gives the copy back to its pool; without a pool the copy is destroyed.
    void ReturnToPool();

private:
    friend class ObjectPool;
    // Waiting in its pool: a copy given back twice is taken once.
    bool _idle = false;
    // The copy's pool listeners, found once when it is made (its template builds it whole):
    // looking them up at every spawn and recycle made starting a large grid slow.
    std::vector<std::pair<Engine::Handle<Engine::Component>, IPoolListener*>> _listeners;
};

} // namespace Framework
