#include "engine/StorageSync.h"

#include <emscripten.h>

namespace Engine {

// The page's storage module (web/storage.js) copies the data folder to IndexedDB; writes that
// come while a copy runs are taken by one more copy after it.
void StorageSync::Written() {
    EM_ASM(Module.zorvantaStorage.sync());
}

} // namespace Engine
