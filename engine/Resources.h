#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Read-only text resources by path under the resource folder, without extension
// ("Levels/Beginner_1_1" is resources/Levels/Beginner_1_1, or the same with ".json"/".txt").
class Resources {
public:
    static void setRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();
    // The text, or nothing when no such resource exists, the path tries to leave the folder, or
    // the file cannot be read (which is logged).
    static std::optional<std::string> loadText(const std::string& path);
    // The file a resource path names, when there is one.
    static std::optional<std::filesystem::path> find(const std::string& path);
};

} // namespace Engine
