#pragma once

namespace Analytics {

// The tracking switches the start-up hands to TrackingManager::Init.
struct ThirdPartyConfig {
    bool IsEnableAnalytic = true;
    bool IsEnableConsoleLog = true;
    bool IsEnableCloudAnalytic = true;

    // The switches "IsEnableAnalytic", "IsEnableConsoleLog" and "IsEnableCloudAnalytic" of the
    // build settings; a missing or malformed switch is logged and stays on.
    static ThirdPartyConfig FromSettings();
};

} // namespace Analytics
