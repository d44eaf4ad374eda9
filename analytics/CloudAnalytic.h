#pragma once

#include "analytics/IAnalytic.h"

namespace Analytics {

// Sends events to the cloud analytics service with typed parameters: whole numbers as 64-bit
// integers, fractions as 64-bit floating point, everything else as text.
class CloudAnalytic : public IAnalytic {
public:
    void Init() override {}
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
};

} // namespace Analytics
