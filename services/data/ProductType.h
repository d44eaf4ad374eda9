#pragma once

#include <cstdint>

namespace Services::Data {

// How a shop item is obtained.
enum class ProductType : std::int32_t {
    // Earned by watching a rewarded video.
    Free = 0,
};

} // namespace Services::Data
