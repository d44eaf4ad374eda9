/*
 * Sends each line to the installed sink or else to standard error, and reduces outside text to
 * short printable ASCII.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace Engine {

void Log::write(Level level, const std::string& line) {
    // Checked before the quiet flag, so a sink receives Info lines even in quiet mode.
    if (_sink) {
        _sink(level, line);
        return;
    }
    if (_quiet && level == Level::Info) return;
    static const char* const prefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", prefix[static_cast<int>(level)], line.c_str());
}

std::string Log::excerpt(std::string_view text, size_t max) {
    std::string out;
    for (char c : text.substr(0, max))
        out += c >= ' ' && c <= '~' ? c : '?';
    if (text.size() > max) out += "...";
    return out;
}

Log::Sink Log::setSink(Sink sink) {
    return std::exchange(_sink, std::move(sink));
}

} // namespace Engine
