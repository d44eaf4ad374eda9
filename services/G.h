#pragma once

#include "services/IAdsService.h"
#include "services/ILeaderboardService.h"
#include "services/ILocalNotificationService.h"
#include "services/IRemoteConfigService.h"

#include <functional>
#include <memory>

namespace Engine {
class Component;
}

namespace Progress {
class ProfileService;
}

namespace Services {

class DataService;

// The static service registry: screens reach services only through it. Every entry holds a
// real service or, until its step of start-up has run (or when that step failed), a fallback
// that does nothing, so no caller ever reads an empty entry. The one exception is the profile,
// which has no fallback: it is null until its step has run.
class G {
public:
    static Progress::ProfileService* ProfileService() { return _profile.get(); }
    static Services::DataService& DataService();
    static IAdsService& AdsService();
    static IRemoteConfigService& RemoteConfigService();
    static ILocalNotificationService& LocalNotificationService();
    static ILeaderboardService& LeaderboardService();

    // Set when the player leaves a game for the home screen; read and cleared by the game screen.
    static bool IsGoHome;
    // Whether entering the first game may show an interstitial; set at start-up.
    static bool NeedShowAdsStart;

    // How Init makes the services whose real versions live elsewhere. An empty factory, one that
    // throws or one that returns nothing gives that service's fallback.
    struct Factories {
        std::function<std::unique_ptr<IAdsService>()> AdsService;
        std::function<std::unique_ptr<IRemoteConfigService>()> RemoteConfigService;
        std::function<std::unique_ptr<ILocalNotificationService>()> LocalNotificationService;
        std::function<std::unique_ptr<ILeaderboardService>()> LeaderboardService;
    };
    static void SetFactories(Factories factories) { _factories = std::move(factories); }

    // Creates and starts every service, strictly one after another: data files, profile, ads
    // (in the stored backfill mode), remote configuration, notifications, leaderboard. A service
    // whose creation or start fails is logged and replaced by its fallback, and the later steps
    // still run. The services' start-up routines run on owner. Run once, at start-up.
    static Engine::Routine Init(Engine::Component& owner);

    // Shared so the registry needs no complete profile type.
    static void SetProfileService(std::shared_ptr<Progress::ProfileService> service);
    static void SetLeaderboardService(std::unique_ptr<ILeaderboardService> service);

    // Drops every service and factory and clears the flags (tests, and the end of the program).
    static void Reset();

private:
    template <typename Service, typename Fallback, typename Start>
    static Engine::Routine bringUp(Engine::Component& owner, std::unique_ptr<Service>& slot,
                                   std::function<std::unique_ptr<Service>()> factory, const char* what,
                                   Start start);
    static Engine::Routine bringUpProfile(Engine::Component& owner);

    static std::shared_ptr<Progress::ProfileService> _profile;
    static std::unique_ptr<Services::DataService> _data;
    static std::unique_ptr<IAdsService> _ads;
    static std::unique_ptr<IRemoteConfigService> _remoteConfig;
    static std::unique_ptr<ILocalNotificationService> _localNotification;
    static std::unique_ptr<ILeaderboardService> _leaderboard;
    static Factories _factories;
};

} // namespace Services
