/*
 * Joins the persistent data folder with the profile's fixed file name.
 */
#include "progress/FilePaths.h"

#include "engine/DataFolder.h"

namespace C {

std::filesystem::path FilePaths::Profile() {
    return Engine::DataFolder::path().string() + "/1f0e9219836218361283612334326";
}

} // namespace C
