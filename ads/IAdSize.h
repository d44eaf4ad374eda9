#pragma once

#include <cstdint>

namespace Ads {

// A banner size: the network's standard ones, its smart banner, or one computed for the screen.
enum class IAdSize : std::int32_t {
    Banner = 0,
    MediumRectangle = 1,
    IABBanner = 2,
    Leaderboard = 3,
    SmartBanner = 4,
    Custom = 5
};

} // namespace Ads
