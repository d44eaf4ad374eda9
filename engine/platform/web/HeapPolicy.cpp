#include "engine/HeapPolicy.h"

namespace Engine {

// A WebAssembly memory only grows: nothing freed goes back to the browser, whatever the heap does.
void HeapPolicy::KeepLargeBlocksMapped() {}

} // namespace Engine
