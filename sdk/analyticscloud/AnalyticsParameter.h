#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Sdk {

// A named event parameter of the cloud analytics service: a 64-bit integer, a 64-bit
// floating-point number or a text.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

} // namespace Sdk
