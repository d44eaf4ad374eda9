#pragma once

#include <filesystem>
#include <string>

// Where the program's read-only content (stages, data files, settings) lives: the folder given
// on the command line, or else the folder an install puts it in, found from the folder the
// program is in (bin/zorvanta reads ../share/zorvanta); the build tree links that same place to
// the source tree's resources/. Both throw std::runtime_error naming the folder looked in when it
// holds no resources; a folder given explicitly is never swapped for another.
class ResourceFolder {
public:
    static std::filesystem::path Given(const std::filesystem::path& folder);
    static std::filesystem::path BesideProgram(const std::filesystem::path& programFolder);

private:
    static std::filesystem::path check(const std::filesystem::path& folder, const std::string& advice);
};
