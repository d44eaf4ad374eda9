/*
 * Maps resource names to files below one process-wide root and reads them as text. loadText() goes
 * through find(), so the path checks apply to both, and a missing resource gives nothing without a
 * log entry.
 */
#include "engine/Resources.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace Engine {

namespace {
// The largest stage or data file read; the largest real one is a few hundred kilobytes.
constexpr std::size_t kMaxResourceBytes = std::size_t{16} << 20;
std::filesystem::path& rootPath() {
#ifdef ZORVANTA_RESOURCES
    static std::filesystem::path root = ZORVANTA_RESOURCES;
#else
    static std::filesystem::path root = "resources";
#endif
    return root;
}

// Compares whole path parts: "a..b" passes, while "a/../b" is refused even though it would end up
// inside. Absolute paths are refused because joining one to the root would replace the root.
bool staysInside(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
} // namespace

void Resources::setRoot(const std::filesystem::path& root) {
    rootPath() = root;
}
const std::filesystem::path& Resources::root() {
    return rootPath();
}

std::optional<std::filesystem::path> Resources::find(const std::string& path) {
    if (path.empty() || !staysInside(path)) return std::nullopt;
    // The exact name wins over ".json", and that over ".txt".
    for (const char* ext : {"", ".json", ".txt"}) {
        auto file = rootPath() / (path + ext);
        if (std::filesystem::is_regular_file(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(const std::string& path) {
    const auto file = find(path);
    if (!file) return std::nullopt;
    try {
        return AtomicFile::read(*file, kMaxResourceBytes);
    } catch (const AtomicFile::Unreadable& e) {
        Log::error(std::string("resource ") + e.what());
        return std::nullopt;
    }
}

} // namespace Engine
