#include "engine/StorageSync.h"

namespace Engine {

// The desktop's writes are durable when they return.
void StorageSync::Written(const std::filesystem::path&) {}

} // namespace Engine
