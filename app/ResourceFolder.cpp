/*
 * Finds the resources folder, given or beside the program, and accepts it only if the witness file
 * is there.
 */
#include "app/ResourceFolder.h"

#include <stdexcept>
#include <system_error>

namespace {
// Every resources folder has the build settings; a folder without them is some other folder.
constexpr const char* kWitness = "Config/Settings.json";
} // namespace

std::filesystem::path ResourceFolder::check(const std::filesystem::path& folder, const std::string& advice) {
    // With an error code, a missing folder gives false and this message instead of a
    // filesystem_error.
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / kWitness, error)) return folder;
    throw std::runtime_error(std::string("no resources found: looked for ") + kWitness + " in " +
                             folder.string() + advice);
}

std::filesystem::path ResourceFolder::Given(const std::filesystem::path& folder) {
    return check(folder, "");
}

std::filesystem::path ResourceFolder::BesideProgram(const std::filesystem::path& programFolder) {
    // Folds ".." in the text alone, so the message shows a plain path.
    return check((programFolder / ZORVANTA_RESOURCES_FROM_PROGRAM).lexically_normal(),
                 "; give their folder with --resources DIR");
}
