#pragma once

#include <string>

namespace Framework::ZLog {

// A tagged debug logger: one line per call, "{tag}: {text}", optionally wrapped in the debug
// console's colour marks.
class LogColor {
public:
    explicit LogColor(std::string tag) : _tag(std::move(tag)) {}

    void LogGreen(const std::string& log) const;
    void LogYellow(const std::string& log) const;
    void LogRed(const std::string& log) const;
    void Log(const std::string& log) const;

private:
    void write(const std::string& text) const;
    std::string _tag;
};

} // namespace Framework::ZLog
