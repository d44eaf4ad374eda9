#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Whole-file reads and crash-safe whole-file writes.
class AtomicFile {
public:
    // Writes a temporary file beside the target, syncs it and renames it over the target, so
    // the target is always either the old or the new content. Throws std::runtime_error.
    static void write(const std::filesystem::path& file, const std::string& content);
    static std::optional<std::string> read(const std::filesystem::path& file);
    // Moves a damaged file aside (file + ".corrupt") so it is kept for inspection.
    static void keepAside(const std::filesystem::path& file);

    // The call that makes the written temporary durable (fsync by default). Tests put a failing
    // disk or a crash between the write and the rename in its place. Returns the previous one.
    using SyncCall = int (*)(int descriptor);
    static SyncCall setSync(SyncCall sync);
};

} // namespace Engine
