#pragma once

#include "engine/Json.h"

#include <filesystem>

namespace Progress {

// The stored progress as JSON, decrypted, for people and scripts: every setting and progress
// value, per mode and level, and the profile record. Whatever cannot be read is reported at its
// default and named in "errors"; nothing is written.
class StateReport {
public:
    // Opens the preference store file (a missing file is an empty store) and reads the profile
    // from the data folder.
    static Engine::Json::Ordered ToJson(const std::filesystem::path& storeFile);

private:
    static Engine::Json::Ordered preferences();
    static Engine::Json::Ordered modes();
    static Engine::Json::Ordered profile();
};

} // namespace Progress
