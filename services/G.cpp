/*
 * Owns the services in static slots and fills them at start-up. Init awaits one step after
 * another, and bringUp does the same for each service but the profile: create it, put it in its
 * slot, run its start routine, and swap in a fallback if that fails. The accessors make a fallback
 * on demand for an empty slot, so they can be called before, during and after Init. Links between
 * services look their target up through G at each call instead of keeping a reference, because a
 * slot's object can be replaced.
 */
#include "services/G.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/C.h"
#include "framework/RoutineExtensions.h"
#include "progress/ProfileService.h"
#include "services/DataService.h"
#include "services/NullAdsService.h"
#include "services/NullLeaderboardService.h"
#include "services/NullLocalNotificationService.h"
#include "services/NullRemoteConfigService.h"

#include <string>

namespace Services {

bool G::IsGoHome = false;
bool G::NeedShowAdsStart = false;
std::shared_ptr<Progress::ProfileService> G::_profile;
std::unique_ptr<DataService> G::_data;
std::unique_ptr<IAdsService> G::_ads;
std::unique_ptr<IRemoteConfigService> G::_remoteConfig;
std::unique_ptr<ILocalNotificationService> G::_localNotification;
std::unique_ptr<ILeaderboardService> G::_leaderboard;
G::Factories G::_factories;

namespace {

// The fallback stays in the slot, so later calls return the same object until the slot is assigned
// or reset. A returned reference ends with that object, so look the service up again rather than
// storing it.
template <typename Fallback, typename Service> Service& orFallback(std::unique_ptr<Service>& slot) {
    if (!slot) slot = std::make_unique<Fallback>();
    return *slot;
}

// Rethrowing is the way to reach the exception's type and text; error must not be null.
std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

template <typename Service, typename Fallback>
std::unique_ptr<Service> create(const std::function<std::unique_ptr<Service>()>& factory, const char* what) {
    try {
        // An empty factory or a null result falls through to the fallback with no log line; only a
        // throw is logged.
        if (factory)
            if (auto made = factory()) return made;
    } catch (...) {
        Engine::Log::error(std::string("services: creating the ") + what + " failed (" +
                           describe(std::current_exception()) + "); using a stand-in");
    }
    return std::make_unique<Fallback>();
}

// A new best of completed stages goes to whichever leaderboard is registered when it comes.
void reportScores(Progress::ProfileService& profile) {
    profile.SetScoreReporter([](int completeStages) { G::LeaderboardService().SendScore(completeStages); });
}

// The mode stored by an earlier run's remote configuration; anything else reads as the default.
AdsBackfillMode storedBackfillMode() {
    const int stored = Engine::Preferences::instance().getInt(Framework::C::PlayerPrefKeys::AdsBackfillMode,
                                                              Framework::C::DefaultAdsBackfillMode);
    // Checked before the cast, which would otherwise produce a mode with no name. The accepted
    // range is 0 to 2: a stored 1 gives Backfill, while 3 or -1 is logged and gives the default.
    if (stored >= static_cast<int>(AdsBackfillMode::None) &&
        stored <= static_cast<int>(AdsBackfillMode::ForceUse))
        return static_cast<AdsBackfillMode>(stored);
    Engine::Log::error("services: stored ads backfill mode " + std::to_string(stored) +
                       " is unknown; using " + std::to_string(Framework::C::DefaultAdsBackfillMode));
    return static_cast<AdsBackfillMode>(Framework::C::DefaultAdsBackfillMode);
}

} // namespace

DataService& G::DataService() {
    return orFallback<Services::DataService>(_data);
}
IAdsService& G::AdsService() {
    return orFallback<NullAdsService>(_ads);
}
IRemoteConfigService& G::RemoteConfigService() {
    return orFallback<NullRemoteConfigService>(_remoteConfig);
}
ILocalNotificationService& G::LocalNotificationService() {
    return orFallback<NullLocalNotificationService>(_localNotification);
}
ILeaderboardService& G::LeaderboardService() {
    return orFallback<NullLeaderboardService>(_leaderboard);
}

// The factory, start and the plain pointer are copied into the coroutine, but owner and slot are
// references and must outlive it; the slots are static, so this concerns the owner.
template <typename Service, typename Fallback, typename Start>
Engine::Routine G::bringUp(Engine::Component& owner, std::unique_ptr<Service>& slot,
                           std::function<std::unique_ptr<Service>()> factory, const char* what, Start start) {
    // The slot is filled before the start routine runs, so code that asks G for this service
    // during its start gets the new object.
    slot = create<Service, Fallback>(factory, what);
    const auto run = Framework::RoutineExtensions::StartRoutine(owner, start(*slot));
    co_await run->handle;
    if (!run->e) co_return;
    Engine::Log::error(std::string("services: starting the ") + what + " failed (" + describe(run->e) +
                       "); using a stand-in");
    // Destroys the service that failed to start. The fallback put in its place is not started.
    slot = std::make_unique<Fallback>();
}

// The profile has no stand-in: when its file can be neither read nor written it stays empty.
Engine::Routine G::bringUpProfile(Engine::Component& owner) {
    try {
        // Replaces a profile set earlier through SetProfileService. The score reporter is attached
        // before Init, so it is in place while the profile starts.
        _profile = std::make_shared<Progress::ProfileService>();
        reportScores(*_profile);
    } catch (...) {
        Engine::Log::error("services: creating the profile service failed (" +
                           describe(std::current_exception()) + ")");
        co_return;
    }
    const auto run = Framework::RoutineExtensions::StartRoutine(owner, _profile->Init());
    co_await run->handle;
    // A failed start is only logged: the profile object stays in its slot, so ProfileService() is
    // not null afterwards.
    if (run->e)
        Engine::Log::error("services: starting the profile service failed (" + describe(run->e) + ")");
}

Engine::Routine G::Init(Engine::Component& owner) {
    // The empty factory makes create build the fallback type, which here is the real DataService.
    // If its start fails, a fresh one with empty lists takes its place.
    co_await bringUp<Services::DataService, Services::DataService>(
        owner, _data, {}, "data service", [](Services::DataService& s) { return s.Init(); });
    co_await bringUpProfile(owner);
    const AdsBackfillMode mode = storedBackfillMode();
    co_await bringUp<IAdsService, NullAdsService>(owner, _ads, _factories.AdsService, "ads service",
                                                  [mode](IAdsService& s) { return s.Initialize(mode); });
    co_await bringUp<IRemoteConfigService, NullRemoteConfigService>(
        owner, _remoteConfig, _factories.RemoteConfigService, "remote configuration service",
        [](IRemoteConfigService& s) {
            // Looked up at each call, so a fallback that replaced the ads service gets the data.
            s.SetUpdateAdsDataCallback(
                [](const AdConfigurationData& data) { G::AdsService().OnUpdateData(data); });
            return s.Initialize();
        });
    // Comes after the data step because the start routine is given the notification list loaded
    // there.
    co_await bringUp<ILocalNotificationService, NullLocalNotificationService>(
        owner, _localNotification, _factories.LocalNotificationService, "notification service",
        [](ILocalNotificationService& s) { return s.Initialize(G::DataService().LocalNotificationsData()); });
    co_await bringUp<ILeaderboardService, NullLeaderboardService>(
        owner, _leaderboard, _factories.LeaderboardService, "leaderboard service",
        [](ILeaderboardService& s) { return s.Initialize(); });
}

void G::SetProfileService(std::shared_ptr<Progress::ProfileService> service) {
    _profile = std::move(service);
    // The reporter belongs to the profile object, so a replacement needs its own. A null service
    // just empties the slot.
    if (_profile) reportScores(*_profile);
}

void G::SetLeaderboardService(std::unique_ptr<ILeaderboardService> service) {
    // Later scores reach the new service without further wiring, as the reporter looks it up for
    // each score. Passing null makes the next lookup create the fallback.
    _leaderboard = std::move(service);
}

void G::Reset() {
    // Drops only the registry's share of the profile; another holder of the shared pointer keeps
    // it alive. The other services are destroyed here, ending references taken from the accessors.
    _profile.reset();
    _data.reset();
    _ads.reset();
    _remoteConfig.reset();
    _localNotification.reset();
    _leaderboard.reset();
    // Factories go too, so SetFactories must be called again before another Init, or that run gets
    // fallbacks for the services made by factory.
    _factories = {};
    IsGoHome = false;
    NeedShowAdsStart = false;
}

} // namespace Services
