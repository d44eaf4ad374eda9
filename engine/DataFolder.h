#pragma once

#include <filesystem>

namespace Engine {

// The app's persistent per-user data folder (the preference store, the profile, logs of the
// stand-in services). The desktop program sets it from --data-dir or the platform's folder.
class DataFolder {
public:
    static void set(const std::filesystem::path& folder);
    // The folder, left as it is even when it does not exist: for reports, which write nothing.
    static void setForReading(const std::filesystem::path& folder);
    // The folder, created if needed; a temporary folder when none has been set.
    static const std::filesystem::path& path();

private:
    static inline std::filesystem::path _folder;
};

} // namespace Engine
