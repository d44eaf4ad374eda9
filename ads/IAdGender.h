/*
 * Fixed-width gender values that an ad request can optionally carry.
 */
#pragma once

#include <cstdint>

namespace Ads {

enum class IAdGender : std::int32_t { Unknown = 0, Male = 1, Female = 2 };

} // namespace Ads
