#pragma once

#include "analytics/Parameters.h"

#include <string>

namespace Analytics {

// One analytics back-end; the tracking helper hands every event to each back-end in turn.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;
    virtual void Init() = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const Parameters& parameters) = 0;
};

} // namespace Analytics
