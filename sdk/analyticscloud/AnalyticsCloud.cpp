/*
 * Turns each analytics event into one line of JSON and appends it to a file in the data folder.
 * LogEvent builds the object, with a type name beside each value and a UTC time, and append writes
 * it and notifies StorageSync. The file is opened and closed for each event, so no state is held
 * between calls. A failure to open or write is logged and not passed to the caller.
 */
#include "sdk/analyticscloud/AnalyticsCloud.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/StorageSync.h"

#include "engine/Json.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace Sdk {

namespace {
const char* typeName(const AnalyticsParameter& p) {
    // Follows the order of the variant's alternatives: a double has index 1 and gives "double".
    // Change both together.
    static const char* const names[] = {"int64", "double", "string"};
    return names[p.value.index()];
}

// UTC, ISO 8601 with milliseconds.
std::string now() {
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    const std::time_t seconds = duration_cast<std::chrono::seconds>(since).count();
    // Only the part within the second: 1500 ms since the epoch gives 1 second and 500, printed as
    // ".500Z".
    const int millis = static_cast<int>(duration_cast<milliseconds>(since).count() % 1000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[40];
    size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", millis);
    return text;
}
} // namespace

std::filesystem::path AnalyticsCloud::LogFile() {
    return Engine::DataFolder::path() / "analytics.jsonl";
}

void AnalyticsCloud::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void AnalyticsCloud::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Engine::Json::Value list = Engine::Json::Value::array();
    for (const auto& p : parameters) {
        Engine::Json::Value value;
        // Assigns the held type itself, so numbers stay JSON numbers and do not become text.
        std::visit([&](const auto& v) { value = v; }, p.value);
        list.push_back({{"name", p.name}, {"type", typeName(p)}, {"value", value}});
    }
    Engine::Json::Value event = {{"name", name}, {"parameters", list}, {"time", now()}};
    // Replace rather than throw on malformed UTF-8: an odd level name must not lose the event.
    append(Engine::Json::Dump(event) + "\n");
}

void AnalyticsCloud::append(const std::string& line) {
    // One O_APPEND write per event: every line lands whole after the previous one, and a crash
    // can at worst cut the last line short.
    const auto file = LogFile();
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Engine::Log::error("analytics: cannot open " + file.string() + ": " + std::strerror(errno));
        return;
    }
    size_t written = 0;
    // write may take fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // from the first unwritten byte.
    while (written < line.size()) {
        ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Engine::Log::error("analytics: cannot write " + file.string() + ": " + std::strerror(errno));
            break;
        }
        written += static_cast<size_t>(n);
    }
    ::close(fd);
    // Reached after a failed write too, since part of the line may already be in the file.
    Engine::StorageSync::Written(file);
}

} // namespace Sdk
