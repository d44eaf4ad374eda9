#pragma once

#include <cstdint>

namespace Ads {

// Where a banner goes: the network's top or bottom place, or a place computed from the padding
// preferences.
enum class IAdPosition : std::int32_t { Top = 0, Bottom = 1, Custom = 2 };

} // namespace Ads
