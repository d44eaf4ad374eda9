#pragma once

#include <cstdint>

namespace Ads {

// An ad network.
enum class IAdType : std::int32_t {
    Invalid = 0,
    Admob = 1,
    Facebook = 2,
    Vungle = 3,
    AdColony = 4,
    Applovin = 5,
    UnityAds = 6
};

// The type's name as logs write it ("Admob").
const char* NameOf(IAdType type);

} // namespace Ads
