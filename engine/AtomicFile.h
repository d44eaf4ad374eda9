#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

// Whole-file reads and crash-safe whole-file writes. No write follows a symbolic link, and no
// read waits on a pipe or device or takes more memory than its caller allows.
class AtomicFile {
public:
    // A file that exists but cannot be read (no permission, a folder, a pipe or device, larger
    // than the reader allows, an I/O error): unlike a missing file it must never be taken for a
    // first run and written over.
    class Unreadable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Writes a temporary file of a fresh name beside the target (created exclusively, never
    // through a link), syncs it and renames it over the target, so the target is always either
    // the old or the new content. Throws std::runtime_error; a failed write leaves no temporary.
    static void write(const std::filesystem::path& file, const std::string& content);
    // Removes the temporaries that writes cut short (the process killed inside one) left in
    // folder, so they never pile up. Only the holder of the folder's lock may call it: another
    // process's write in progress would go too.
    static void removeTemporaries(const std::filesystem::path& folder);
    // Appends text with one write to a log that is a regular file (created when missing, never
    // through a link). Throws std::runtime_error.
    static void append(const std::filesystem::path& file, const std::string& text);
    // The whole content of a regular file of at most maxBytes; nothing when the file does not
    // exist. Throws Unreadable otherwise, naming the file.
    static std::optional<std::string> read(const std::filesystem::path& file, std::size_t maxBytes);
    // Where a damaged file was kept: the copy's name, or none (logged).
    struct Aside {
        std::optional<std::filesystem::path> copy;
        // Every spare name is taken by earlier copies, which hold the damage already: no reason
        // to stop saving for good.
        bool namesTaken = false;
        // Whether the damaged file may now be written over.
        bool kept() const { return copy || namesTaken; }
    };
    // Keeps a damaged file for inspection under the first free name of file.corrupt,
    // file.corrupt.2, file.corrupt.3, …, so a later incident never replaces an earlier copy.
    // keepAside moves the file there, copyAside leaves it in place. Failures are logged.
    static Aside keepAside(const std::filesystem::path& file);
    static Aside copyAside(const std::filesystem::path& file);

    // The call that makes the written temporary durable (fsync by default). Tests put a failing
    // disk or a crash between the write and the rename in its place. Returns the previous one.
    using SyncCall = int (*)(int descriptor);
    static SyncCall setSync(SyncCall sync);
};

} // namespace Engine
