#pragma once

#include <filesystem>
#include <stdexcept>

namespace Engine {

// One running game per data folder: an exclusive advisory lock on a lock file inside it, held
// for the object's life and released by the system when the process ends, however it ends.
// Reports that only read take no lock.
class DataFolderLock {
public:
    class InUse : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws InUse, naming the folder, when another process holds it. A folder where no lock
    // file can be made (read-only, say) is logged and played on unlocked: nothing is written there.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Whether this process holds the folder (not when it plays on unlocked).
    bool held() const { return _fd >= 0; }

    static constexpr const char* kFileName = "zorvanta.lock";

private:
    int _fd = -1;
};

} // namespace Engine
