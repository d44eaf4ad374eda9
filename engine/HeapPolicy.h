#pragma once

namespace Engine {

// How the process's heap hands memory back, which differs by platform. The textures and masks of
// a stage are blocks of tens to hundreds of kilobytes, of other sizes at each stage's cell size;
// cut from the heap, the holes they leave among longer-lived small blocks are never given back,
// and the resident peak crept up stage by stage.
class HeapPolicy {
public:
    // Called once, before the game allocates much.
    static void KeepLargeBlocksMapped();
};

} // namespace Engine
