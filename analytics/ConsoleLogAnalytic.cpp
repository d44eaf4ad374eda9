/*
 * Writes events to the log for a person to follow; values go through Parameters::Text, so a float
 * of 1.0 prints as 1.
 */
#include "analytics/ConsoleLogAnalytic.h"

namespace Analytics {

void ConsoleLogAnalytic::Init() {
    _log.LogYellow("ConsoleLogAnalytic has init");
}

void ConsoleLogAnalytic::LogEvent(const std::string& eventName) {
    _log.LogGreen(eventName);
}

void ConsoleLogAnalytic::LogEvent(const std::string& eventName, const Parameters& parameters) {
    _log.LogGreen(eventName + " with params: ");
    for (const auto& [key, value] : parameters)
        _log.Log(key + " : " + Parameters::Text(value));
}

} // namespace Analytics
