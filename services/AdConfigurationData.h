#pragma once

#include <string>

namespace Services {

// The AdMob ad unit ids of the app; any of them may be empty.
struct AdConfigurationData {
    std::string Admob_Banner_AUID;
    std::string Admob_Interstitial_AUID;
    std::string Admob_Rewarded_AUID;

    bool operator==(const AdConfigurationData&) const = default;
};

} // namespace Services
