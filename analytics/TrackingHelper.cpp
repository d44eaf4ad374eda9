/*
 * Loops over one list of back-ends, with a single flag deciding which calls are allowed; both
 * LogEvent forms test it first, so a refused event reaches no back-end at all.
 */
#include "analytics/TrackingHelper.h"

#include <algorithm>
#include <stdexcept>

namespace Analytics {

void TrackingHelper::AddAnalytic(std::shared_ptr<IAnalytic> analytic) {
    if (_hasInit) throw std::logic_error("TrackingHelper: analytics can only be added before Init");
    if (!analytic) throw std::invalid_argument("TrackingHelper: no analytic given");
    // Pointers are compared, so two separate objects of one class both stay.
    if (std::find(_analytics.begin(), _analytics.end(), analytic) == _analytics.end())
        _analytics.push_back(std::move(analytic));
}

void TrackingHelper::Init() {
    if (_hasInit) return;
    for (const auto& analytic : _analytics)
        analytic->Init();
    // Set last: if a back-end's Init throws, the flag stays false and the next call starts again
    // from the first back-end.
    _hasInit = true;
}

void TrackingHelper::requireInit(const std::string& eventName) const {
    if (!_hasInit) throw std::logic_error("TrackingHelper: event " + eventName + " logged before Init");
}

void TrackingHelper::LogEvent(const std::string& eventName) {
    requireInit(eventName);
    for (const auto& analytic : _analytics)
        analytic->LogEvent(eventName);
}

void TrackingHelper::LogEvent(const std::string& eventName, const Parameters& parameters) {
    requireInit(eventName);
    for (const auto& analytic : _analytics)
        analytic->LogEvent(eventName, parameters);
}

} // namespace Analytics
