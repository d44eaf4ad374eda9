#include "services/G.h"

#include "services/NullLeaderboardService.h"

namespace Services {

bool G::IsGoHome = false;
bool G::NeedShowAdsStart = false;
std::shared_ptr<Progress::ProfileService> G::_profile;
std::unique_ptr<ILeaderboardService> G::_leaderboard;

ILeaderboardService& G::LeaderboardService() {
    if (!_leaderboard) _leaderboard = std::make_unique<NullLeaderboardService>();
    return *_leaderboard;
}

void G::SetProfileService(std::shared_ptr<Progress::ProfileService> service) {
    _profile = std::move(service);
}

void G::SetLeaderboardService(std::unique_ptr<ILeaderboardService> service) {
    _leaderboard = std::move(service);
}

void G::Reset() {
    _profile.reset();
    _leaderboard.reset();
    IsGoHome = false;
    NeedShowAdsStart = false;
}

} // namespace Services
