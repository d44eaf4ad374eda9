/*
 * Fetches the remote values and spreads them to their users. Initialize checks the SDK's
 * dependencies, repairs them if needed and starts FetchData; the answer comes later in
 * onFetchCompleted, which on success activates the values and calls apply. From there ad unit ids
 * and the link go into fields, while the ad options and banner padding go into the stored
 * preferences. The readers at the top turn a missing or mistyped value into nothing, and each user
 * decides what nothing means.
 */
#include "services/RemoteConfigService.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/C.h"
#include "progress/DateTime.h"

#include <cmath>
#include <limits>

namespace Services {

namespace {
namespace Keys = Framework::C;

void logSkipped(const char* key, const char* type) {
    Engine::Log::warning(std::string("remote config: \"") + key + "\" is not " + type + "; skipped");
}

// Nothing when the fetched set lacks the key, or (logged) holds a value of another type.
template <typename T>
std::optional<T> read(const Sdk::RemoteConfigCloud& cloud, const char* key,
                      std::optional<T> (Sdk::ConfigValue::*get)() const, const char* type) {
    const auto value = cloud.GetValue(key);
    if (!value) return std::nullopt;
    // The getter is passed as a member pointer, so one template serves texts, booleans and
    // numbers.
    auto typed = (*value.*get)();
    if (!typed) logSkipped(key, type);
    return typed;
}

std::optional<std::string> readText(const Sdk::RemoteConfigCloud& cloud, const char* key) {
    return read(cloud, key, &Sdk::ConfigValue::StringValue, "a text");
}

std::optional<bool> readBoolean(const Sdk::RemoteConfigCloud& cloud, const char* key) {
    return read(cloud, key, &Sdk::ConfigValue::BooleanValue, "true or false");
}

// Rounded to the nearest whole number, halves to even.
std::optional<int> readRounded(const Sdk::RemoteConfigCloud& cloud, const char* key) {
    const auto number = read(cloud, key, &Sdk::ConfigValue::DoubleValue, "a number");
    if (!number) return std::nullopt;
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(*number);
    // Tested before the cast, because converting a double beyond int's range is undefined:
    // 3000000000 is logged and skipped, while 2147483647.4 has already been rounded to the largest
    // int and passes.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) {
        logSkipped(key, "a number of the 32-bit range");
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

std::string utcText(std::chrono::system_clock::time_point time) {
    using Progress::DateTime;
    // The clock's time is first cut to the tick length DateTime works in; the Z marks the text as
    // UTC.
    return DateTime(std::chrono::time_point_cast<DateTime::Ticks>(time)).ToIsoString() + "Z";
}
} // namespace

RemoteConfigService::RemoteConfigService()
    : RemoteConfigService(
          std::make_unique<Sdk::RemoteConfigCloud>(Sdk::RemoteConfigCloud::Options::FromSettings())) {}

RemoteConfigService::RemoteConfigService(std::unique_ptr<Sdk::RemoteConfigCloud> cloud)
    : _cloud(std::move(cloud)) {}

Engine::Routine RemoteConfigService::Initialize() {
    dependencyStatus = _cloud->CheckDependencies();
    if (dependencyStatus == Sdk::DependencyStatus::Available) {
        FetchData();
    } else {
        // The check is repeated once after the repair; if it still fails, the error is logged and
        // no fetch starts.
        _cloud->FixDependenciesAsync([this] {
            dependencyStatus = _cloud->CheckDependencies();
            if (dependencyStatus == Sdk::DependencyStatus::Available)
                FetchData();
            else
                Engine::Log::error(std::string("remote config: could not resolve all dependencies: ") +
                                   Sdk::ToString(dependencyStatus));
        });
    }
    // Start-up ends after a frame without waiting for the fetch, so IsFetchDataCompleted may still
    // be false then.
    co_await Engine::WaitEndOfFrame{};
}

void RemoteConfigService::FetchData() {
    // Cleared before the request, so after a failed refetch the flag reads false although the
    // fields still hold the earlier values.
    _isFetchDataCompleted = false;
    _cloud->FetchAsync(CacheExpiration, [this](Sdk::TaskOutcome outcome) { onFetchCompleted(outcome); });
}

void RemoteConfigService::SetUpdateAdsDataCallback(UpdateAdsDataCallback onUpdateAdsData) {
    onUpdateAdsDataCallback = std::move(onUpdateAdsData);
}

void RemoteConfigService::onFetchCompleted(Sdk::TaskOutcome outcome) {
    switch (outcome) {
    case Sdk::TaskOutcome::Canceled:
        Engine::Log::info("Fetch canceled.");
        break;
    case Sdk::TaskOutcome::Faulted:
        Engine::Log::info("Fetch encountered an error.");
        break;
    case Sdk::TaskOutcome::Completed:
        Engine::Log::info("Fetch completed successfully!");
        break;
    }
    // The outcome was only logged; whether values are applied depends on the status recorded here.
    const Sdk::FetchInfo& info = _cloud->Info();
    switch (info.LastFetchStatus) {
    case Sdk::LastFetchStatus::Success:
        // Activation has to come before apply, which reads the fetched values.
        _cloud->Activate();
        apply();
        break;
    case Sdk::LastFetchStatus::Pending:
        Engine::Log::info("Latest Fetch call still pending.");
        break;
    case Sdk::LastFetchStatus::Failure:
        if (info.LastFetchFailureReason == Sdk::FetchFailureReason::Throttled)
            Engine::Log::warning("Fetch throttled until " + utcText(info.ThrottledEndTime));
        else if (info.LastFetchFailureReason == Sdk::FetchFailureReason::Error)
            Engine::Log::warning("Fetch failed for unknown reason");
        break;
    case Sdk::LastFetchStatus::NoFetchYet:
        break;
    }
}

// Fields are emptied first, so an id the new set lacks becomes empty instead of surviving from an
// earlier fetch.
void RemoteConfigService::apply() {
    _isFetchDataCompleted = true;
    _moreGameLink.clear();
    _adConfigurationData = {};
    // A missing flag counts as false. It switches the interstitial and rewarded keys only; the
    // banner has one key for both cases.
    const bool mediation = readBoolean(*_cloud, Keys::Use_Ad_Mediation_Key).value_or(false);
    auto& ids = _adConfigurationData;
    ids.Admob_Banner_AUID = readText(*_cloud, Keys::Admob_Banner_Id_Key).value_or("");
    ids.Admob_Interstitial_AUID = readText(*_cloud, mediation ? Keys::Admob_Interstitial_Id_Mediation_Key
                                                              : Keys::Admob_Interstitial_Id_Key)
                                      .value_or("");
    ids.Admob_Rewarded_AUID =
        readText(*_cloud, mediation ? Keys::Admob_Reward_Id_Mediation_Key : Keys::Admob_Reward_Id_Key)
            .value_or("");
    _moreGameLink = readText(*_cloud, Keys::More_Game_Link_Key).value_or("");
    applyAdOptions();
    applyBannerPadding();
    // Comes last, so the listener finds the fields and the stored preferences already updated.
    if (onUpdateAdsDataCallback) onUpdateAdsDataCallback(_adConfigurationData);
}

// Read by the ads at the next start.
void RemoteConfigService::applyAdOptions() const {
    const auto sdkKey = readText(*_cloud, Keys::Applovin_Sdk_Key_Key);
    const auto backfillMode = readRounded(*_cloud, Keys::Ads_Backfill_Mode_Key);
    auto& store = Engine::Preferences::instance();
    // An absent or empty key leaves the saved one in place, unlike the ids in apply, which fall
    // back to empty.
    if (sdkKey && !sdkKey->empty()) store.setString(Keys::PlayerPrefKeys::ApplovinSdkKey, *sdkKey);
    if (backfillMode) store.setInt(Keys::PlayerPrefKeys::AdsBackfillMode, *backfillMode);
    store.flush();
}

// Read whenever a banner is laid out.
void RemoteConfigService::applyBannerPadding() const {
    const auto usePadding = readBoolean(*_cloud, Keys::Use_Padding_Banner_Remote_Key);
    const auto x = readRounded(*_cloud, Keys::Padding_Banner_X_Value_Remote_Key);
    const auto y = readRounded(*_cloud, Keys::Padding_Banner_Y_Value_Remote_Key);
    auto& store = Engine::Preferences::instance();
    // Each value is saved on its own: if only x was fetched, the stored switch and y stay as they
    // were.
    if (usePadding) store.setInt(Keys::Use_Padding_Banner_Key, *usePadding ? 1 : 0);
    if (x) store.setInt(Keys::Padding_Banner_X_Value_Key, *x);
    if (y) store.setInt(Keys::Padding_Banner_Y_Value_Key, *y);
    store.flush();
}

} // namespace Services
