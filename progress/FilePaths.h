#pragma once

#include <filesystem>

namespace C {

// Files of the game in the persistent data folder.
struct FilePaths {
    // The encrypted profile record.
    static std::filesystem::path Profile();
};

} // namespace C
