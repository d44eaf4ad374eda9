#include "engine/AtomicFile.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace Engine {

namespace {
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file) {
    throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

void AtomicFile::write(const std::filesystem::path& file, const std::string& content) {
    const std::filesystem::path temp = file.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) fail("cannot create", temp);
    size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            fail("cannot write", temp);
        }
        written += static_cast<size_t>(n);
    }
    // Closed whether or not the sync worked, so a failing disk does not leak descriptors.
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced) fail("cannot sync", temp);
    if (::rename(temp.c_str(), file.c_str()) != 0) fail("cannot replace", file);
    syncFolder(file.parent_path());
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void AtomicFile::keepAside(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::rename(file, file.string() + ".corrupt", ec);
    if (ec) Log::error("cannot keep aside " + file.string() + ": " + ec.message());
}

} // namespace Engine
