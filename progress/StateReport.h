#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Progress {

// The stored progress as JSON, decrypted, for people and scripts: every setting and progress
// value, per mode and level, and the profile record. Whatever cannot be read is reported at its
// default and named in "errors"; nothing is written.
class StateReport {
public:
    // Opens the preference store file (a missing file is an empty store) and reads the profile
    // from the data folder.
    static nlohmann::ordered_json ToJson(const std::filesystem::path& storeFile);

private:
    static nlohmann::ordered_json preferences();
    static nlohmann::ordered_json modes();
    static nlohmann::ordered_json profile();
};

} // namespace Progress
