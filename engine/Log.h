#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// The debug log: one line per call to standard error, and to a sink tests may install.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void info(const std::string& line) { write(Level::Info, line); }
    static void warning(const std::string& line) { write(Level::Warning, line); }
    static void error(const std::string& line) { write(Level::Error, line); }
    static void write(Level level, const std::string& line);

    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink setSink(Sink sink);
    // Outside text fit for a log line: at most `max` characters, anything but printable ASCII
    // shown as '?', and "..." when cut, so no damaged or hostile input floods the log or breaks
    // the reports that carry log lines.
    static std::string excerpt(std::string_view text, size_t max = 60);
    static void setQuiet(bool quiet) { _quiet = quiet; }

private:
    static inline Sink _sink;
    static inline bool _quiet = false;
};

} // namespace Engine
