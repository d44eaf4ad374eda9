#pragma once

#include "sdk/analyticscloud/AnalyticsParameter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Sdk {

// Stand-in for the cloud analytics service: each event becomes one JSON line
// {"name", "parameters": [{"name", "type", "value"}], "time"} appended to "analytics.jsonl" in
// the data folder. Delivery failures are logged and dropped, as a real SDK would.
class AnalyticsCloud {
public:
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    static std::filesystem::path LogFile();

private:
    static void append(const std::string& line);
};

} // namespace Sdk
