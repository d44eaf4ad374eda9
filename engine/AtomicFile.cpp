/*
 * Replaces a file's whole content through a synced temporary and a rename, reads whole files back,
 * and keeps damaged ones under spare names. The system calls report failure through errno, so its
 * value has to survive any cleanup between the failing call and the code that reads it. Moving a
 * file aside and copying it aside share one search for a spare name and differ in the claim they
 * hand to it.
 */
#include "engine/AtomicFile.h"

#include "engine/Log.h"
#include "engine/StorageSync.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {
std::atomic<AtomicFile::SyncCall> syncCall{&::fsync};

// Enough for any number of real incidents; a folder full of copies is not worth looping on.
constexpr int kMaxAsideCopies = 1000;

std::string reason() {
    return std::strerror(errno);
}

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file) {
    throw std::runtime_error(what + " " + file.string() + ": " + reason());
}

void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, so the current folder is opened instead. Syncing
    // is best effort: a folder that cannot be opened is passed over.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes all of content to fd; false with errno set on failure.
bool writeAll(int fd, const std::string& content) {
    size_t written = 0;
    while (written < content.size()) {
        // A write may take only part of the data: if 4 of 10 bytes go out, the next call starts at
        // byte 4 with 6 left.
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

std::filesystem::path asideName(const std::filesystem::path& file, int n) {
    std::string name = file.string() + ".corrupt";
    // The first copy has no number: "a.sav" gives "a.sav.corrupt", then "a.sav.corrupt.2".
    if (n > 1) name += '.' + std::to_string(n);
    return name;
}

// Tries the aside names in order; claim(name) returns true when it took that name, or false
// with errno EEXIST to move on to the next one.
template <typename Claim>
std::optional<std::filesystem::path> putAside(const std::filesystem::path& file, Claim claim) {
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        const auto name = asideName(file, n);
        if (claim(name)) {
            syncFolder(file.parent_path());
            StorageSync::Written(name);
            StorageSync::Written(file);
            return name;
        }
        // Another name helps only when this one was taken. After the loop, EEXIST therefore means
        // that every name was tried.
        if (errno != EEXIST) break;
    }
    Log::error("cannot keep aside " + file.string() + ": " + (errno == EEXIST ? "no free name" : reason()));
    return std::nullopt;
}
} // namespace

void AtomicFile::write(const std::filesystem::path& file, const std::string& content) {
    // Beside the target, because rename cannot cross file systems.
    const std::filesystem::path temp = file.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) fail("cannot create", temp);
    if (!writeAll(fd, content)) {
        // close may change errno, which fail() still needs for its message.
        const int error = errno;
        ::close(fd);
        errno = error;
        fail("cannot write", temp);
    }
    // Must come before the rename, or a crash could leave the target's name on content that never
    // reached the disk.
    if (syncCall.load()(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        fail("cannot sync", temp);
    }
    if (::close(fd) != 0) fail("cannot sync", temp);
    if (::rename(temp.c_str(), file.c_str()) != 0) fail("cannot replace", file);
    syncFolder(file.parent_path());
    StorageSync::Written(file);
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file gives an empty result; other failures throw, so a caller can tell
        // the two apart.
        if (errno == ENOENT) return std::nullopt;
        throw Unreadable(file.string() + " cannot be opened: " + reason());
    }
    struct stat info {};
    // Opening a folder read-only succeeds, so folders are caught here. If fstat itself fails, the
    // zeroed info is no folder and the errno text is used.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const std::string why = S_ISDIR(info.st_mode) ? "it is a folder" : reason();
        ::close(fd);
        throw Unreadable(file.string() + " cannot be read: " + why);
    }
    std::string content;
    char buffer[1 << 14];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = reason();
            ::close(fd);
            throw Unreadable(file.string() + " cannot be read: " + why);
        }
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

AtomicFile::SyncCall AtomicFile::setSync(SyncCall sync) {
    // Hands back the previous call so that the caller can restore it.
    return syncCall.exchange(sync);
}

std::optional<std::filesystem::path> AtomicFile::keepAside(const std::filesystem::path& file) {
    return putAside(file, [&](const std::filesystem::path& name) {
        // A hard link never replaces an existing name, which rename would.
        if (::link(file.c_str(), name.c_str()) == 0) {
            ::unlink(file.c_str());
            return true;
        }
        if (errno == EEXIST) return false;
        // Folders without hard links: rename, once the name is seen to be free.
        if (std::filesystem::exists(name)) {
            errno = EEXIST;
            return false;
        }
        return ::rename(file.c_str(), name.c_str()) == 0;
    });
}

std::optional<std::filesystem::path> AtomicFile::copyAside(const std::filesystem::path& file) {
    std::string content;
    try {
        auto read = AtomicFile::read(file);
        // A missing file leaves nothing to copy and is not logged.
        if (!read) return std::nullopt;
        content = std::move(*read);
    } catch (const Unreadable& e) {
        Log::error(std::string("cannot keep a copy of ") + e.what());
        return std::nullopt;
    }
    return putAside(file, [&](const std::filesystem::path& name) {
        // O_EXCL fails with EEXIST on a taken name, which sends putAside on to the next.
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
        const int error = errno;
        ::close(fd);
        if (!ok) ::unlink(name.c_str()); // no half copy to mistake for the whole one
        // putAside reads errno to choose between stopping and trying again, so the close and
        // unlink above must not disturb it.
        errno = error;
        return ok;
    });
}

} // namespace Engine
