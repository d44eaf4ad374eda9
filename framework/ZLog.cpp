/*
 * Puts the tag before each text and writes the line at info level, red ones included; colour marks
 * wrap the text alone, not the tag.
 */
#include "framework/ZLog.h"

#include "engine/Log.h"

namespace Framework::ZLog {

void LogColor::LogGreen(const std::string& log) const {
    write("<color=green>" + log + "</color>");
}
void LogColor::LogYellow(const std::string& log) const {
    write("<color=yellow>" + log + "</color>");
}
void LogColor::LogRed(const std::string& log) const {
    write("<color=red>" + log + "</color>");
}
void LogColor::Log(const std::string& log) const {
    write(log);
}

void LogColor::write(const std::string& text) const {
    Engine::Log::info(_tag + ": " + text);
}

} // namespace Framework::ZLog
