#include "engine/StorageSync.h"

#include <emscripten.h>

namespace Engine {

// The page's storage module (web/storage.js) puts the file into IndexedDB.
void StorageSync::Written(const std::filesystem::path& file) {
    EM_ASM({ Module.zorvantaStorage.written(UTF8ToString($0)); }, file.c_str());
}

} // namespace Engine
