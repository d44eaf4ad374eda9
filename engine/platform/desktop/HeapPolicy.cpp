#include "engine/HeapPolicy.h"

#include <malloc.h>

namespace Engine {

// A block from 32 KB up gets a mapping of its own, returned whole when freed. Setting the
// threshold also stops glibc from raising it to the size of each mapped block freed (the sound
// maker's buffers of megabytes), after which such blocks came from the heap again.
void HeapPolicy::KeepLargeBlocksMapped() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024);
}

} // namespace Engine
