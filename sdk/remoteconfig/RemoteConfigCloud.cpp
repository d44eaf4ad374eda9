#include "sdk/remoteconfig/RemoteConfigCloud.h"

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/Settings.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Sdk {

namespace {
using TimePoint = std::chrono::system_clock::time_point;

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

long long millisecondsOf(TimePoint time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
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
    options.throttle = std::chrono::seconds(static_cast<long long>(std::max(
        0.0, Settings::GetNumberOr("RemoteConfigThrottleSeconds", double(options.throttle.count())))));
    options.latencySeconds = float(std::max(0.0, Settings::GetNumberOr("RemoteConfigLatencySeconds", 0)));
    options.cacheFile = Engine::DataFolder::path() / "remoteconfig.json";
    return options;
}

RemoteConfigCloud::RemoteConfigCloud(Options options) : _options(std::move(options)) {
    loadCache();
}

DependencyStatus RemoteConfigCloud::CheckDependencies() const {
    switch (_options.availability) {
    case Availability::Available:
        return DependencyStatus::Available;
    case Availability::Repairable:
        return _repaired ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
    case Availability::Unavailable:
        break;
    }
    return DependencyStatus::UnavailableOther;
}

void RemoteConfigCloud::FixDependenciesAsync(std::function<void()> done) {
    _timer.after(_options.latencySeconds, [this, done = std::move(done)] {
        if (_options.availability == Availability::Repairable) _repaired = true;
        done();
    });
}

void RemoteConfigCloud::FetchAsync(std::chrono::seconds cacheExpiration,
                                   std::function<void(TaskOutcome)> done) {
    _timer.after(_options.latencySeconds,
                 [this, cacheExpiration, done = std::move(done)] { done(completeFetch(cacheExpiration)); });
}

void RemoteConfigCloud::Activate() {
    _active = _fetched.values;
}

std::optional<ConfigValue> RemoteConfigCloud::GetValue(const std::string& key) const {
    const auto found = _active.find(key);
    if (found == _active.end()) return std::nullopt;
    return found->second;
}

TaskOutcome RemoteConfigCloud::completeFetch(std::chrono::seconds cacheExpiration) {
    if (CheckDependencies() != DependencyStatus::Available) {
        fail(FetchFailureReason::Error);
        return TaskOutcome::Faulted;
    }
    if (cacheServes(cacheExpiration)) {
        _info = {LastFetchStatus::Success, FetchFailureReason::None, {}};
        return TaskOutcome::Completed;
    }
    switch (_options.answer) {
    case Answer::Success:
        if (auto fetched = download()) {
            _fetched = std::move(*fetched);
            _cacheTime = _options.clock();
            _cacheSource = _options.source.string();
            saveCache();
            _info = {LastFetchStatus::Success, FetchFailureReason::None, {}};
            return TaskOutcome::Completed;
        }
        fail(FetchFailureReason::Error);
        return TaskOutcome::Faulted;
    case Answer::Pending:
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
    return TaskOutcome::Canceled;
}

void RemoteConfigCloud::fail(FetchFailureReason reason) {
    _info.LastFetchStatus = LastFetchStatus::Failure;
    _info.LastFetchFailureReason = reason;
    if (reason == FetchFailureReason::Throttled)
        _info.ThrottledEndTime = _options.clock() + _options.throttle;
}

bool RemoteConfigCloud::cacheServes(std::chrono::seconds cacheExpiration) const {
    if (!_cacheTime || _cacheSource != _options.source.string()) return false;
    const auto age = _options.clock() - *_cacheTime;
    // A cache from the future (the clock was set back) is as good as expired.
    return age >= TimePoint::duration::zero() && age < cacheExpiration;
}

std::optional<RemoteConfigCloud::Fetched> RemoteConfigCloud::download() const {
    if (_options.source.empty()) return Fetched{Engine::Json::Value::object(), {}};
    const auto text = Engine::AtomicFile::read(_options.source);
    if (!text) {
        logError("cannot read " + _options.source.string());
        return std::nullopt;
    }
    try {
        auto document = Engine::Json::Parse(*text);
        if (auto values = valuesOf(document)) return Fetched{std::move(document), std::move(*values)};
        logError(_options.source.string() + " is not a JSON object of key/values");
    } catch (const Engine::Json::Error& e) {
        logError(_options.source.string() + " is not a JSON object of key/values: " + e.what());
    }
    return std::nullopt;
}

void RemoteConfigCloud::loadCache() {
    const auto& file = _options.cacheFile;
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    const auto text = Engine::AtomicFile::read(file);
    if (!text) {
        logError("cannot read the cache " + file.string() + "; it is left as it is");
        _cacheWritable = false;
        return;
    }
    if (!readCache(*text)) {
        logError("the cache " + file.string() + " is damaged; it is kept aside and not used");
        Engine::AtomicFile::keepAside(file);
    }
}

bool RemoteConfigCloud::readCache(const std::string& text) {
    try {
        const auto cache = Engine::Json::Parse(text);
        const auto source = cache.find("source"), time = cache.find("fetched_at"),
                   values = cache.find("values");
        if (!cache.is_object() || source == cache.end() || !source->is_string() || time == cache.end() ||
            !time->is_number_integer() || values == cache.end())
            return false;
        auto read = valuesOf(*values);
        if (!read) return false;
        _cacheTime = TimePoint(std::chrono::milliseconds(time->get<long long>()));
        _cacheSource = source->get<std::string>();
        _fetched = {*values, std::move(*read)};
        return true;
    } catch (const Engine::Json::Error&) {
        return false;
    }
}

void RemoteConfigCloud::saveCache() {
    if (!_cacheWritable || _options.cacheFile.empty()) return;
    const Engine::Json::Value cache = {
        {"source", _cacheSource}, {"fetched_at", millisecondsOf(*_cacheTime)}, {"values", _fetched.json}};
    try {
        Engine::AtomicFile::write(_options.cacheFile, Engine::Json::Dump(cache, 2));
    } catch (const std::exception& e) {
        logError(std::string("the cache is not saved: ") + e.what());
    }
}

} // namespace Sdk
