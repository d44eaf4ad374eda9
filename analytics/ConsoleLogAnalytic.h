#pragma once

#include "analytics/IAnalytic.h"
#include "framework/ZLog.h"

namespace Analytics {

// Echoes events to the debug log under the tag "Tracking": the event in green, then one
// uncoloured "key : value" line per parameter.
class ConsoleLogAnalytic : public IAnalytic {
public:
    void Init() override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;

private:
    Framework::ZLog::LogColor _log{"Tracking"};
};

} // namespace Analytics
