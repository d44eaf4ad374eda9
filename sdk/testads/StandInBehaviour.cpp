#include "sdk/testads/StandInBehaviour.h"

#include "engine/Log.h"
#include "framework/Settings.h"

#include <cstdlib>
#include <stdexcept>

namespace Sdk {

namespace {
using Framework::Settings;

// "always" 1, "never" 0, "every N" N (N at least 1).
int fillFrom(const std::string& text) {
    if (text == "always") return 1;
    if (text == "never") return 0;
    const std::string every = "every ";
    if (text.rfind(every, 0) == 0) {
        char* end = nullptr;
        const long n = std::strtol(text.c_str() + every.size(), &end, 10);
        // "every 3x" fails because parsing stops at the x, and "every " because no digits give 0.
        // "every 1" equals "always"; the upper limit is 1000.
        if (end && *end == '\0' && n >= 1 && n <= 1000) return static_cast<int>(n);
    }
    throw std::invalid_argument("is not \"always\", \"never\" or \"every N\"");
}

// Reads one key into value; a missing or wrong one keeps the default and says so.
template <typename Read> void read(const std::string& key, Read read) {
    // An absent key returns here, with no log line.
    if (!Settings::Has(key)) return;
    try {
        // The reader assigns its field last, so an exception leaves the default in place.
        read(key);
    } catch (const std::exception& e) {
        Engine::Log::error("setting " + key + " ignored: " + e.what());
    }
}
} // namespace

StandInBehaviour StandInBehaviour::FromSettings(const std::string& prefix) {
    StandInBehaviour b;
    read(prefix + "LoadSeconds", [&](const std::string& key) {
        const double seconds = Settings::GetNumber(key);
        // 3601 throws, leaving loadSeconds at 1. The message continues the log line written by the
        // helper above.
        if (seconds < 0 || seconds > 3600) throw std::invalid_argument("is not 0 to 3600 seconds");
        b.loadSeconds = static_cast<float>(seconds);
    });
    read(prefix + "Fill", [&](const std::string& key) { b.fillEvery = fillFrom(Settings::GetString(key)); });
    read(prefix + "FailureMessage",
         [&](const std::string& key) { b.failureMessage = Settings::GetString(key); });
    read(prefix + "AdapterName", [&](const std::string& key) { b.adapterName = Settings::GetString(key); });
    read(prefix + "BackgroundCallbacks",
         [&](const std::string& key) { b.backgroundCallbacks = Settings::GetBool(key); });
    read(prefix + "ReportsClose", [&](const std::string& key) { b.reportsClose = Settings::GetBool(key); });
    return b;
}

} // namespace Sdk
