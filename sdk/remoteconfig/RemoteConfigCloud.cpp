#include "sdk/remoteconfig/RemoteConfigCloud.h"

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/Settings.h"
#include "sdk/StandInFile.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Sdk {

namespace {
// The largest fetched document and cache read; real ones hold a few hundred keys.
constexpr std::size_t kMaxSourceBytes = std::size_t{4} << 20;
constexpr std::size_t kMaxCacheBytes = 2 * kMaxSourceBytes;
using TimePoint = std::chrono::system_clock::time_point;

// Maps a setting's text to an enum value by exact, case-sensitive comparison: "missing" is found
// in the list, "Missing" is logged and gives the fallback.
template <typename Choice>
Choice choose(const char* key, Choice fallback, std::initializer_list<std::pair<const char*, Choice>> names) {
    const std::string text = Framework::Settings::GetStringOr(key, "");
    for (const auto& [name, choice] : names)
        if (text == name) return choice;
    Engine::Log::error(std::string("setting ") + key + " \"" + text + "\" is unknown; using the default");
    return fallback;
}

void logError(const std::string& text) {
    Engine::Log::error("remote config: " + text);
}

// A JSON object of key/values; a value that is neither text, number nor boolean is kept as one
// no getter answers for, so the reader learns it has the wrong type.
std::optional<std::map<std::string, ConfigValue>> valuesOf(const Engine::Json::Value& object) {
    if (!object.is_object()) return std::nullopt;
    std::map<std::string, ConfigValue> values;
    for (const auto& [key, value] : object.items()) {
        // Starts as monostate and stays so for null, arrays and objects. Every number becomes a
        // double, so an integer beyond 2^53 may be rounded here; the JSON kept beside the map
        // still has the original.
        ConfigValue::Raw raw;
        if (value.is_string())
            raw = value.get<std::string>();
        else if (value.is_boolean())
            raw = value.get<bool>();
        else if (value.is_number())
            raw = value.get<double>();
        values.emplace(key, ConfigValue(std::move(raw)));
    }
    return values;
}

// Milliseconds since 1970 that the clock can hold (its ticks are finer: it ends in 2262). Any
// other time is damage, not a date: converting it would overflow.
constexpr long long kLatestMilliseconds =
    std::chrono::duration_cast<std::chrono::milliseconds>(TimePoint::duration::max()).count();

bool holdsTime(const Engine::Json::Value& milliseconds) {
    if (milliseconds.is_number_unsigned())
        return milliseconds.get<std::uint64_t>() <= std::uint64_t(kLatestMilliseconds);
    return milliseconds.is_number_integer() && milliseconds.get<long long>() >= 0 &&
           milliseconds.get<long long>() <= kLatestMilliseconds;
}

// Held to the times the reader takes: a clock set before 1970 writes 1970, a cache from the
// past that is fetched again.
long long millisecondsOf(TimePoint time) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    return std::clamp<long long>(milliseconds.count(), 0, kLatestMilliseconds);
}
} // namespace

RemoteConfigCloud::Options RemoteConfigCloud::Options::FromSettings() {
    using Framework::Settings;
    Options options;
    options.source = Settings::GetStringOr("RemoteConfigFile", "");
    options.availability = choose("RemoteConfigAvailability", Availability::Available,
                                  {{"available", Availability::Available},
                                   {"missing", Availability::Repairable},
                                   {"unavailable", Availability::Unavailable}});
    options.answer = choose("RemoteConfigFetch", Answer::Success,
                            {{"success", Answer::Success},
                             {"pending", Answer::Pending},
                             {"throttled", Answer::Throttled},
                             {"failed", Answer::Failed},
                             {"canceled", Answer::Canceled}});
    // Held to a century, so any number the settings give is a time the clock can hold.
    const double throttle =
        Settings::GetNumberOr("RemoteConfigThrottleSeconds", double(options.throttle.count()));
    // The fraction is cut off and the range is 0 to 3,153,600,000 seconds: -5 becomes 0 and 90.7
    // becomes 90.
    options.throttle =
        std::chrono::seconds(static_cast<long long>(std::clamp(throttle, 0.0, 100 * 365 * 86400.0)));
    options.latencySeconds = float(std::max(0.0, Settings::GetNumberOr("RemoteConfigLatencySeconds", 0)));
    options.cacheFile = Engine::DataFolder::path() / "remoteconfig.json";
    return options;
}

// Loads the cache of an earlier run but activates nothing: GetValue finds no key until Activate is
// called, which may happen before any fetch.
RemoteConfigCloud::RemoteConfigCloud(Options options) : _options(std::move(options)) {
    loadCache();
}

DependencyStatus RemoteConfigCloud::CheckDependencies() const {
    switch (_options.availability) {
    case Availability::Available:
        return DependencyStatus::Available;
    case Availability::Repairable:
        // A repair lasts as long as this object; it is not saved, so the next run starts with the
        // prerequisite missing again.
        return _repaired ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
    case Availability::Unavailable:
        break;
    }
    return DependencyStatus::UnavailableOther;
}

void RemoteConfigCloud::FixDependenciesAsync(std::function<void()> done) {
    _timer.after(_options.latencySeconds, [this, done = std::move(done)] {
        // Set before done runs, so the callback already sees the repaired state. done is called
        // even when nothing could be repaired; the caller has to ask CheckDependencies again to
        // learn the result.
        if (_options.availability == Availability::Repairable) _repaired = true;
        done();
    });
}

// Everything is decided when the latency has passed, not at the call, so a repair or another fetch
// that completes in between counts. Until then Info() still describes the previous fetch, and an
// answer from the cache takes the same time as a download.
void RemoteConfigCloud::FetchAsync(std::chrono::seconds cacheExpiration,
                                   std::function<void(TaskOutcome)> done) {
    _timer.after(_options.latencySeconds,
                 [this, cacheExpiration, done = std::move(done)] { done(completeFetch(cacheExpiration)); });
}

void RemoteConfigCloud::Activate() {
    // Replaces the whole active map, so keys absent from the last download disappear. Without a
    // cache the active values stay as they are.
    if (_cache) _active = _cache->fetched.values;
}

std::optional<ConfigValue> RemoteConfigCloud::GetValue(const std::string& key) const {
    const auto found = _active.find(key);
    // An empty result means the key is absent; a key whose value has an unsupported type is found
    // and returned, and its getters then answer nothing.
    if (found == _active.end()) return std::nullopt;
    return found->second;
}

TaskOutcome RemoteConfigCloud::completeFetch(std::chrono::seconds cacheExpiration) {
    // Comes before the cache check, so an unavailable service fails the fetch even when the cache
    // is fresh.
    if (CheckDependencies() != DependencyStatus::Available) {
        fail(FetchFailureReason::Error);
        return TaskOutcome::Faulted;
    }
    // A fresh cache wins over the configured answer: with "throttled" set, a fetch still succeeds
    // until the cache expires. The record is replaced whole, which also clears an earlier failure
    // reason and throttle end.
    if (cacheServes(cacheExpiration)) {
        _info = {LastFetchStatus::Success, FetchFailureReason::None, {}};
        return TaskOutcome::Completed;
    }
    switch (_options.answer) {
    case Answer::Success:
        // If the download fails, the previous cache is kept and can still be activated.
        if (auto fetched = download()) {
            _cache = Cache{_options.clock(), _options.source.string(), std::move(*fetched)};
            saveCache();
            _info = {LastFetchStatus::Success, FetchFailureReason::None, {}};
            return TaskOutcome::Completed;
        }
        fail(FetchFailureReason::Error);
        return TaskOutcome::Faulted;
    case Answer::Pending:
        // The request itself completes while the status says Pending, so a caller must look at
        // Info() and not at the outcome alone. The failure reason of an earlier fetch is left in
        // place.
        _info.LastFetchStatus = LastFetchStatus::Pending;
        return TaskOutcome::Completed;
    case Answer::Throttled:
        fail(FetchFailureReason::Throttled);
        return TaskOutcome::Faulted;
    case Answer::Failed:
        fail(FetchFailureReason::Error);
        return TaskOutcome::Faulted;
    case Answer::Canceled:
        break;
    }
    // A canceled fetch leaves the status record untouched, so Info() still tells of the one
    // before.
    return TaskOutcome::Canceled;
}

void RemoteConfigCloud::fail(FetchFailureReason reason) {
    _info.LastFetchStatus = LastFetchStatus::Failure;
    _info.LastFetchFailureReason = reason;
    // Other failures keep the old end time, so it is to be read only together with the reason
    // Throttled. It merely informs the reader: completeFetch goes by the options and does not
    // consult it.
    if (reason == FetchFailureReason::Throttled)
        _info.ThrottledEndTime = _options.clock() + _options.throttle;
}

bool RemoteConfigCloud::cacheServes(std::chrono::seconds cacheExpiration) const {
    // Pointing the settings at another file invalidates the cache; editing the same file does not,
    // so its new contents show only after the cache expires.
    if (!_cache || _cache->source != _options.source.string()) return false;
    // With an expiration of 3600 seconds, an age of 3599 is served and 3600 is not. An expiration
    // of 0 forces a download, since no age is below it.
    const auto age = _options.clock() - _cache->time;
    // A cache from the future (the clock was set back) is as good as expired.
    return age >= TimePoint::duration::zero() && age < cacheExpiration;
}

std::optional<RemoteConfigCloud::Fetched> RemoteConfigCloud::download() const {
    if (_options.source.empty()) return Fetched{Engine::Json::Value::object(), {}};
    try {
        const auto text = Engine::AtomicFile::read(_options.source, kMaxSourceBytes);
        if (!text) {
            logError("cannot read " + _options.source.string() + ": there is no such file");
            return std::nullopt;
        }
        auto document = Engine::Json::Parse(*text);
        if (auto values = valuesOf(document)) return Fetched{std::move(document), std::move(*values)};
        logError(_options.source.string() + " is not a JSON object of key/values");
    } catch (const Engine::AtomicFile::Unreadable& e) {
        logError(e.what());
    } catch (const Engine::Json::Error& e) {
        logError(_options.source.string() + " is not a JSON object of key/values: " + e.what());
    }
    return std::nullopt;
}

void RemoteConfigCloud::loadCache() {
    if (_options.cacheFile.empty()) return;
    auto loaded = StandInFile::Load<Cache>(_options.cacheFile, kMaxCacheBytes, "remote config", readCache);
    _cacheWritable = loaded.status != StandInFile::Status::Unreadable;
    if (loaded.record) _cache = std::move(*loaded.record);
}

// Accepts all or nothing: one missing or mistyped field rejects the cache, and the next fetch then
// has to get past cacheServes without one.
std::optional<RemoteConfigCloud::Cache> RemoteConfigCloud::readCache(const Engine::Json::Value& document) {
    const auto source = document.find("source"), time = document.find("fetched_at"),
               values = document.find("values");
    if (!document.is_object() || source == document.end() || !source->is_string() || time == document.end() ||
        !holdsTime(*time) || values == document.end())
        return std::nullopt;
    auto read = valuesOf(*values);
    if (!read) return std::nullopt;
    // The range check above must come first, because the milliseconds are multiplied up to the
    // clock's finer ticks here.
    return Cache{TimePoint(std::chrono::milliseconds(time->get<long long>())),
                 source->get<std::string>(),
                 {*values, std::move(*read)}};
}

void RemoteConfigCloud::saveCache() const {
    if (!_cacheWritable || _options.cacheFile.empty() || !_cache) return;
    const Engine::Json::Value cache = {{"source", _cache->source},
                                       {"fetched_at", millisecondsOf(_cache->time)},
                                       {"values", _cache->fetched.json}};
    try {
        const std::string text = Engine::Json::Dump(cache, 2);
        // Only what reads back is written: values nested to the parser's bound are one level
        // deeper in the cache.
        Engine::Json::Parse(text);
        Engine::AtomicFile::write(_options.cacheFile, text);
    } catch (const std::exception& e) {
        logError(std::string("the cache is not saved: ") + e.what());
    }
}

} // namespace Sdk
