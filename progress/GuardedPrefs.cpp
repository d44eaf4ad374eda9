/*
 * Wraps typed reads of CryptPrefs so that decoding errors turn into defaults. Each read runs as a
 * callback inside readOrDefault; ints are then clamped and arrays resized to what the caller asked
 * for, with a log line when that changes something. Nothing is written back, so a damaged entry is
 * logged again on each read until it is overwritten.
 */
#include "progress/GuardedPrefs.h"

#include "engine/Log.h"
#include "framework/SettingError.h"
#include "progress/CryptPrefs.h"

#include <algorithm>
#include <exception>

namespace Progress {

namespace {
template <typename T, typename Read> T readOrDefault(const std::string& key, T defaultValue, Read read) {
    try {
        return read();
    } catch (const Framework::SettingError&) {
        // This handler has to stay above the general one: handlers are tried in order, and a bad
        // key setting would otherwise read as defaults.
        throw; // the installation's fault, not the stored entry's
    } catch (const std::exception& e) {
        Engine::Log::error("stored preference \"" + key + "\" cannot be read (" + e.what() +
                           "); using its default");
        return defaultValue;
    }
}

void logOutOfRange(const std::string& key, const std::string& found, const std::string& used) {
    Engine::Log::error("stored preference \"" + key + "\" holds " + found + ", outside its range; read as " +
                       used);
}
} // namespace

int GuardedPrefs::GetInt(const std::string& key, int defaultValue, int min, int max) {
    const int stored =
        readOrDefault(key, defaultValue, [&] { return CryptPrefs::GetInt(key, defaultValue); });
    // Requires min <= max. The default is clamped too: 0 with a range of 1 to 5 comes back as 1
    // and is logged.
    const int held = std::clamp(stored, min, max);
    if (held != stored) logOutOfRange(key, std::to_string(stored), std::to_string(held));
    return held;
}

bool GuardedPrefs::GetBool(const std::string& key, bool defaultValue) {
    return readOrDefault(key, defaultValue, [&] { return CryptPrefs::GetBool(key, defaultValue); });
}

std::vector<bool> GuardedPrefs::GetBoolArray(const std::string& key, int size, bool defaultValue) {
    auto flags = readOrDefault(key, std::vector<bool>(static_cast<size_t>(size), defaultValue),
                               [&] { return CryptPrefs::GetBoolArray(key, size, defaultValue); });
    if (flags.size() != static_cast<size_t>(size)) {
        logOutOfRange(key, std::to_string(flags.size()) + " entries", std::to_string(size) + " entries");
        // With a size of 5, three stored entries gain two defaults, while seven lose their last
        // two.
        flags.resize(static_cast<size_t>(size), defaultValue);
    }
    return flags;
}

} // namespace Progress
