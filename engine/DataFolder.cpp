/*
 * Holds one process-wide folder path; path() called while it is empty picks and creates a
 * temporary folder named after the process id.
 */
#include "engine/DataFolder.h"

#include <unistd.h>

namespace Engine {

void DataFolder::set(const std::filesystem::path& folder) {
    _folder = folder;
    std::filesystem::create_directories(_folder);
}

void DataFolder::setForReading(const std::filesystem::path& folder) {
    _folder = folder;
}

const std::filesystem::path& DataFolder::path() {
    if (_folder.empty())
        set(std::filesystem::temp_directory_path() / ("zorvanta-" + std::to_string(::getpid())));
    return _folder;
}

} // namespace Engine
