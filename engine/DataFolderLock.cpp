/*
 * Holds an exclusive flock on a file in the data folder by keeping its descriptor open. Only a
 * lock held elsewhere throws; when open, fstat or flock fails otherwise, the error is logged and
 * _fd stays -1, so the destructor has nothing to close.
 */
#include "engine/DataFolderLock.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {
void cannotLock(const std::filesystem::path& file, const std::string& why) {
    Log::error("cannot lock the data folder with " + file.string() + ": " + why + "; playing on unlocked");
}
} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto file = folder / kFileName;
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, which
    // would keep the lock held after the game ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        cannotLock(file, std::strerror(errno));
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        cannotLock(file, "it is not a regular file");
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) throw InUse(folder.string() + " is already in use by another Zorvanta");
        cannotLock(file, std::strerror(error));
        return;
    }
    _fd = fd;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

} // namespace Engine
