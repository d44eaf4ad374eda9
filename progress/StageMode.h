#pragma once

#include <cstdint>

namespace Progress {

// Difficulty mode of a stage; the values are stored in the preference store.
enum class StageMode : std::int32_t {
    None = -1,
    Beginner = 0,
    Expert = 1,
    Professional = 2,
    Master = 3,
};

} // namespace Progress
