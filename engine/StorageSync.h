#pragma once

#include <filesystem>

namespace Engine {

// Where a written file of the data folder becomes durable, which differs by platform. On the
// desktop the file is already on the disk when its write returns (AtomicFile syncs and renames),
// so nothing is left to do. In the browser the data folder is a memory file system with the
// page's IndexedDB behind it: every write puts the file there at once, so that a tab closed a
// moment after a completion still keeps it.
class StorageSync {
public:
    // A file of the data folder was written whole, appended to, set aside or moved away: the
    // platform keeps it as it now is, or its absence.
    static void Written(const std::filesystem::path& file);
};

} // namespace Engine
