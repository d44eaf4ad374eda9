#pragma once

#include <cstdint>
#include <vector>

namespace Progress {

// Raw bytes handed between the cipher, Base64 and the value layouts.
using Bytes = std::vector<std::uint8_t>;

} // namespace Progress
