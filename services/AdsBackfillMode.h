#pragma once

#include <cstdint>

namespace Services {

// Which ad network serves: AdMob only, AdMob with AppLovin where AdMob has nothing ready, or
// AppLovin only.
enum class AdsBackfillMode : std::int32_t { None = 0, Backfill = 1, ForceUse = 2 };

} // namespace Services
