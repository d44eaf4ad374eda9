#include "progress/GuardedPrefs.h"

#include "engine/Log.h"
#include "progress/CryptPrefs.h"

#include <exception>

namespace Progress {

namespace {
template <typename T, typename Read> T readOrDefault(const std::string& key, T defaultValue, Read read) {
    try {
        return read();
    } catch (const std::exception& e) {
        Engine::Log::error("stored preference \"" + key + "\" cannot be read (" + e.what() +
                           "); using its default");
        return defaultValue;
    }
}
} // namespace

int GuardedPrefs::GetInt(const std::string& key, int defaultValue) {
    return readOrDefault(key, defaultValue, [&] { return CryptPrefs::GetInt(key, defaultValue); });
}

bool GuardedPrefs::GetBool(const std::string& key, bool defaultValue) {
    return readOrDefault(key, defaultValue, [&] { return CryptPrefs::GetBool(key, defaultValue); });
}

std::vector<bool> GuardedPrefs::GetBoolArray(const std::string& key, int defaultSize, bool defaultValue) {
    return readOrDefault(key, std::vector<bool>(static_cast<size_t>(defaultSize), defaultValue),
                         [&] { return CryptPrefs::GetBoolArray(key, defaultSize, defaultValue); });
}

} // namespace Progress
