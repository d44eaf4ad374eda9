#pragma once

#include <string>

namespace Services {

// The AdMob ad unit ids of the app; any of them may be empty. Stored under the preference key
// "AdConfigurationKey" as one JSON object of three strings (ToJsonString).
struct AdConfigurationData {
    std::string Admob_Banner_AUID;
    std::string Admob_Interstitial_AUID;
    std::string Admob_Rewarded_AUID;

    // The stored form, members in the order of the fields; logged as "To Json: {0}".
    std::string ToJsonString() const;
    // Sets each field from the member of the same name (its text, or empty where the member is
    // missing, null or the text is not an object) and logs the three. Empty text changes
    // nothing; text that is not JSON throws std::invalid_argument and changes nothing.
    void LoadFromJson(const std::string& json);

    bool operator==(const AdConfigurationData&) const = default;
};

} // namespace Services
