#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

// Whole-file reads and crash-safe whole-file writes.
class AtomicFile {
public:
    // A file that exists but cannot be read (no permission, a folder, an I/O error): unlike a
    // missing file it must never be taken for a first run and written over.
    class Unreadable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Writes a temporary file beside the target, syncs it and renames it over the target, so
    // the target is always either the old or the new content. Throws std::runtime_error.
    static void write(const std::filesystem::path& file, const std::string& content);
    // The whole content; nothing when the file does not exist. Throws Unreadable otherwise.
    static std::optional<std::string> read(const std::filesystem::path& file);
    // Keeps a damaged file for inspection under the first free name of file.corrupt,
    // file.corrupt.2, file.corrupt.3, …, so a later incident never replaces an earlier copy.
    // keepAside moves the file there, copyAside leaves it in place. Failures are logged;
    // the name used is returned.
    static std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file);
    static std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file);

    // The call that makes the written temporary durable (fsync by default). Tests put a failing
    // disk or a crash between the write and the rename in its place. Returns the previous one.
    using SyncCall = int (*)(int descriptor);
    static SyncCall setSync(SyncCall sync);
};

} // namespace Engine
