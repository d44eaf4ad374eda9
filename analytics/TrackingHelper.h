#pragma once

#include "analytics/IAnalytic.h"

#include <memory>
#include <string>
#include <vector>

namespace Analytics {

// Fans each event out to the back-ends, in the order they were added. Back-ends are added
// before Init; events are accepted only after it.
class TrackingHelper {
public:
    // std::logic_error after Init; the same back-end twice is kept once.
    void AddAnalytic(std::shared_ptr<IAnalytic> analytic);
    // Initialises every back-end once; later calls do nothing.
    void Init();
    bool HasInit() const { return _hasInit; }

    // std::logic_error before Init.
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const Parameters& parameters);

private:
    void requireInit(const std::string& eventName) const;

    bool _hasInit = false;
    std::vector<std::shared_ptr<IAnalytic>> _analytics;
};

} // namespace Analytics
