#pragma once

#include "engine/Json.h"
#include "sdk/FrameTimer.h"
#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/remoteconfig/DependencyStatus.h"
#include "sdk/remoteconfig/FetchInfo.h"
#include "sdk/remoteconfig/TaskOutcome.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Sdk {

// Stand-in for the cloud remote-configuration service. The operator's key/values are a JSON
// object in a file (or none); a fetch "downloads" that file after a latency and keeps it, with
// the time of the fetch, in a cache file of the data folder, so a later fetch within the cache
// expiration, in this run or the next, is answered from the cache. The settings can make the
// service unavailable and make a fetch that needs the network stay pending, be throttled, fail or
// be cancelled, so every branch of the game's handling can be reached. Completions come on the
// frame thread.
class RemoteConfigCloud {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    enum class Availability { Available, Repairable, Unavailable };
    // What the network answers to a fetch that the cache cannot serve.
    enum class Answer { Success, Pending, Throttled, Failed, Canceled };

    struct Options {
        // The operator's key/values; empty: the project has none.
        std::filesystem::path source;
        Availability availability = Availability::Available;
        Answer answer = Answer::Success;
        std::chrono::seconds throttle{3600};
        float latencySeconds = 0;
        std::filesystem::path cacheFile;
        Clock clock = [] { return std::chrono::system_clock::now(); };

        // From the settings "RemoteConfigFile", "RemoteConfigAvailability" (available, missing,
        // unavailable), "RemoteConfigFetch" (success, pending, throttled, failed, canceled),
        // "RemoteConfigThrottleSeconds" and "RemoteConfigLatencySeconds"; the cache is
        // "remoteconfig.json" in the data folder. A setting that cannot be read is logged and
        // left at its default.
        static Options FromSettings();
    };

    explicit RemoteConfigCloud(Options options);

    DependencyStatus CheckDependencies() const;
    // Completes later; a missing prerequisite is then installed.
    void FixDependenciesAsync(std::function<void()> done);

    // Completes later with the outcome; Info() then tells the status.
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done);
    const FetchInfo& Info() const { return _info; }
    // Makes the last fetched values the ones GetValue reads.
    void Activate();
    // Nothing when the active values lack the key.
    std::optional<ConfigValue> GetValue(const std::string& key) const;

private:
    using Values = std::map<std::string, ConfigValue>;
    struct Fetched {
        Engine::Json::Value json = Engine::Json::Value::object();
        Values values;
    };
    // The last download: what was fetched, when, and from which source.
    struct Cache {
        std::chrono::system_clock::time_point time;
        std::string source;
        Fetched fetched;
    };

    TaskOutcome completeFetch(std::chrono::seconds cacheExpiration);
    bool cacheServes(std::chrono::seconds cacheExpiration) const;
    std::optional<Fetched> download() const;
    void loadCache();
    // Nothing when the document is no whole cache.
    static std::optional<Cache> readCache(const Engine::Json::Value& document);
    void saveCache() const;
    void fail(FetchFailureReason reason);

    Options _options;
    bool _repaired = false;
    FetchInfo _info;
    std::optional<Cache> _cache;
    Values _active;
    // A cache file that exists but cannot be read is never written over.
    bool _cacheWritable = true;
    FrameTimer _timer;
};

} // namespace Sdk
