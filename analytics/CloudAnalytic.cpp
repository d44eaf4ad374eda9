/*
 * Converts each parameter to a cloud SDK parameter and sends them with the event in one call, in
 * the order they were set.
 */
#include "analytics/CloudAnalytic.h"

#include "sdk/analyticscloud/AnalyticsCloud.h"

#include <type_traits>

namespace Analytics {

namespace {
Sdk::AnalyticsParameter toCloud(const std::string& key, const ParameterValue& value) {
    return std::visit(
        [&](const auto& v) -> Sdk::AnalyticsParameter {
            using V = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time for each type the variant can hold: an int32 of
            // 7 goes out as a 64-bit 7, a float of 1.5 as a double.
            if constexpr (std::is_integral_v<V>)
                return {key, static_cast<std::int64_t>(v)};
            else if constexpr (std::is_floating_point_v<V>)
                return {key, static_cast<double>(v)};
            else
                return {key, Parameters::Text(value)};
        },
        value);
}
} // namespace

void CloudAnalytic::LogEvent(const std::string& eventName) {
    Sdk::AnalyticsCloud::LogEvent(eventName);
}

void CloudAnalytic::LogEvent(const std::string& eventName, const Parameters& parameters) {
    // An empty set takes the name-only call, so the SDK is not handed an empty list.
    if (parameters.empty()) {
        LogEvent(eventName);
        return;
    }
    std::vector<Sdk::AnalyticsParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& [key, value] : parameters)
        typed.push_back(toCloud(key, value));
    Sdk::AnalyticsCloud::LogEvent(eventName, typed);
}

} // namespace Analytics
