#pragma once

#include "services/ILeaderboardService.h"

#include <memory>

namespace Progress {
class ProfileService;
}

namespace Services {

// The static service registry: screens reach services only through it. Every entry holds a
// real service or, until its step of start-up has run (or when that step failed), a fallback
// that does nothing, so no caller ever reads an empty entry.
class G {
public:
    static Progress::ProfileService* ProfileService() { return _profile.get(); }
    static ILeaderboardService& LeaderboardService();

    // Shared so the registry needs no complete service types.
    static void SetProfileService(std::shared_ptr<Progress::ProfileService> service);
    static void SetLeaderboardService(std::unique_ptr<ILeaderboardService> service);

    static bool IsGoHome;
    static bool NeedShowAdsStart;

    // Drops every service (tests, and the end of the program).
    static void Reset();

private:
    static std::shared_ptr<Progress::ProfileService> _profile;
    static std::unique_ptr<ILeaderboardService> _leaderboard;
};

} // namespace Services
