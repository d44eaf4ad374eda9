#include "engine/AtomicFile.h"

#include "engine/Log.h"
#include "engine/StorageSync.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Engine {

namespace {
std::atomic<AtomicFile::SyncCall> syncCall{&::fsync};

// Enough for any number of real incidents; a folder full of copies is not worth looping on.
constexpr int kMaxAsideCopies = 1000;
// What a set-aside copy reads: its caller has already read the file within its own bound.
constexpr std::size_t kLargestAside = std::size_t{256} << 20;

std::string reason() {
    return std::strerror(errno);
}

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file) {
    throw std::runtime_error(what + " " + file.string() + ": " + reason());
}

AtomicFile::Unreadable tooLarge(const std::filesystem::path& file, std::size_t maxBytes) {
    return AtomicFile::Unreadable(file.string() + " cannot be read: it is larger than " +
                                  std::to_string(maxBytes) + " bytes");
}

void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes all of content to fd; false with errno set on failure.
bool writeAll(int fd, const std::string& content) {
    size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

constexpr char kTemporaryMark[] = ".tmp.";
constexpr char kTemporaryLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kTemporaryLength = 8;

// A name no one can have guessed: a link planted under a fixed temporary name is never reached.
std::filesystem::path temporaryName(const std::filesystem::path& file) {
    thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
    std::string name = file.string() + kTemporaryMark;
    for (size_t i = 0; i < kTemporaryLength; ++i)
        name += kTemporaryLetters[random() % (sizeof kTemporaryLetters - 1)];
    return name;
}

// A name temporaryName made: a target's name, the mark and the letters.
bool isTemporaryName(const std::string& name) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return false;
    const std::string letters = name.substr(mark + sizeof kTemporaryMark - 1);
    return letters.size() == kTemporaryLength &&
           letters.find_first_not_of(kTemporaryLetters) == std::string::npos;
}

// A fresh temporary beside file, created exclusively and never through a link.
std::pair<int, std::filesystem::path> createTemporary(const std::filesystem::path& file) {
    constexpr int attempts = 100;
    for (int i = 0; i < attempts; ++i) {
        auto temp = temporaryName(file);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return {fd, std::move(temp)};
        if (errno != EEXIST && errno != ELOOP) fail("cannot create", temp);
    }
    fail("cannot create a temporary for", file);
}

// Writes, syncs and closes the temporary; the descriptor is closed whatever happens.
void fill(int fd, const std::filesystem::path& temp, const std::string& content) {
    const char* failed = !writeAll(fd, content)     ? "cannot write"
                         : syncCall.load()(fd) != 0 ? "cannot sync"
                                                    : nullptr;
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    errno = error;
    if (failed) fail(failed, temp);
    if (!closed) fail("cannot sync", temp);
}

// Only a regular file within the size its reader allows is read at all.
void checkReadable(int fd, const std::filesystem::path& file, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw AtomicFile::Unreadable(file.string() + " cannot be read: " + reason());
    if (S_ISDIR(info.st_mode))
        throw AtomicFile::Unreadable(file.string() + " cannot be read: it is a folder");
    if (!S_ISREG(info.st_mode))
        throw AtomicFile::Unreadable(file.string() + " cannot be read: it is not a regular file");
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) throw tooLarge(file, maxBytes);
}

// The content, read until its end; a file that grows past maxBytes while it is read is refused.
std::string readUpTo(int fd, const std::filesystem::path& file, std::size_t maxBytes) {
    std::string content;
    char buffer[1 << 14];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return content;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw AtomicFile::Unreadable(file.string() + " cannot be read: " + reason());
        }
        if (content.size() + static_cast<size_t>(n) > maxBytes) throw tooLarge(file, maxBytes);
        content.append(buffer, static_cast<size_t>(n));
    }
}

std::filesystem::path asideName(const std::filesystem::path& file, int n) {
    std::string name = file.string() + ".corrupt";
    if (n > 1) name += '.' + std::to_string(n);
    return name;
}

// Tries the aside names in order; claim(name) returns true when it took that name, or false
// with errno EEXIST to move on to the next one.
template <typename Claim> AtomicFile::Aside putAside(const std::filesystem::path& file, Claim claim) {
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        const auto name = asideName(file, n);
        if (claim(name)) {
            syncFolder(file.parent_path());
            StorageSync::Written(name);
            StorageSync::Written(file);
            return {name};
        }
        if (errno != EEXIST) {
            Log::error("cannot keep aside " + file.string() + ": " + reason());
            return {};
        }
    }
    Log::error("no copy of " + file.string() + " is kept: the " + std::to_string(kMaxAsideCopies) +
               " earlier copies beside it are kept instead");
    return {std::nullopt, true};
}
} // namespace

void AtomicFile::write(const std::filesystem::path& file, const std::string& content) {
    const auto [fd, temp] = createTemporary(file);
    try {
        fill(fd, temp, content);
        if (::rename(temp.c_str(), file.c_str()) != 0) fail("cannot replace", file);
    } catch (const std::runtime_error&) {
        ::unlink(temp.c_str());
        throw;
    }
    syncFolder(file.parent_path());
    StorageSync::Written(file);
}

void AtomicFile::removeTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!isTemporaryName(entry.path().filename().string()) || entry.is_symlink(ec) ||
            !entry.is_regular_file(ec))
            continue;
        if (::unlink(entry.path().c_str()) != 0)
            Log::error("cannot remove the leftover " + entry.path().string() + ": " + reason());
    }
}

void AtomicFile::append(const std::filesystem::path& file, const std::string& text) {
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot open", file);
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool written = regular && writeAll(fd, text);
    const int error = errno;
    ::close(fd);
    if (!regular) throw std::runtime_error("cannot write " + file.string() + ": it is not a regular file");
    errno = error;
    if (!written) fail("cannot write", file);
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& file, std::size_t maxBytes) {
    // Without O_NONBLOCK a pipe in the file's place would wait for a writer forever.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw Unreadable(file.string() + " cannot be opened: " + reason());
    }
    try {
        checkReadable(fd, file, maxBytes);
        std::string content = readUpTo(fd, file, maxBytes);
        ::close(fd);
        return content;
    } catch (const Unreadable&) {
        ::close(fd);
        throw;
    }
}

AtomicFile::SyncCall AtomicFile::setSync(SyncCall sync) {
    return syncCall.exchange(sync);
}

AtomicFile::Aside AtomicFile::keepAside(const std::filesystem::path& file) {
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

AtomicFile::Aside AtomicFile::copyAside(const std::filesystem::path& file) {
    std::string content;
    try {
        auto read = AtomicFile::read(file, kLargestAside);
        if (!read) return {};
        content = std::move(*read);
    } catch (const Unreadable& e) {
        Log::error(std::string("cannot keep a copy of ") + e.what());
        return {};
    }
    return putAside(file, [&](const std::filesystem::path& name) {
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
        const int error = errno;
        ::close(fd);
        if (!ok) ::unlink(name.c_str()); // no half copy to mistake for the whole one
        errno = error;
        return ok;
    });
}

} // namespace Engine
