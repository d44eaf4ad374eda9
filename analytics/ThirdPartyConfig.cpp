/*
 * Reads the tracking switches one by one, each with its own fallback, so trouble with one leaves
 * the others as configured.
 */
#include "analytics/ThirdPartyConfig.h"

#include "engine/Log.h"
#include "framework/Settings.h"

#include <stdexcept>

namespace Analytics {

namespace {
bool readSwitch(const char* key, bool fallback) {
    try {
        return Framework::Settings::GetBool(key);
    } catch (const std::exception& e) {
        Engine::Log::error(std::string("tracking switch: ") + e.what());
        return fallback;
    }
}
} // namespace

ThirdPartyConfig ThirdPartyConfig::FromSettings() {
    ThirdPartyConfig config;
    // The second argument is read before the assignment, so it still holds the struct's default of
    // true.
    config.IsEnableAnalytic = readSwitch("IsEnableAnalytic", config.IsEnableAnalytic);
    config.IsEnableConsoleLog = readSwitch("IsEnableConsoleLog", config.IsEnableConsoleLog);
    config.IsEnableCloudAnalytic = readSwitch("IsEnableCloudAnalytic", config.IsEnableCloudAnalytic);
    return config;
}

} // namespace Analytics
