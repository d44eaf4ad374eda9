/*
 * Sends a copy back through its pool handle; if that pool is gone or was never set, it logs a
 * warning and destroys the node.
 */
#include "framework/Poolable.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "framework/ObjectPool.h"

namespace Framework {

void Poolable::ReturnToPool() {
    if (ObjectPool* pool = Pool.get()) {
        pool->AddObject(*this);
        return;
    }
    Engine::Log::warning("XXXXWarrning: Object added poolable component, but cannot pool " + node().name());
    node().destroy();
}

} // namespace Framework
