#pragma once

#include "sdk/gameservices/GamesPlatform.h"
#include "services/BaseService.h"
#include "services/ILeaderboardService.h"

#include <memory>
#include <string>

namespace Services {

// The games-services leaderboard of completed stages. It signs in at start-up (start-up does not
// wait for it, and a failed sign-in is not tried again this run); until then scores are not sent
// and the leaderboard does not open. Platform failures other than the sign-in pass silently.
class GoogleLeaderboardService : public BaseService, public ILeaderboardService {
public:
    // The platform as the settings describe it, on the leaderboard "LeaderboardId".
    GoogleLeaderboardService();
    GoogleLeaderboardService(std::unique_ptr<Sdk::GamesPlatform> platform, std::string leaderboardId);

    // Starts signing in.
    Engine::Routine Initialize() override;
    void Login() override;
    void Logout() override;
    void SetLoadScoreCallback(ScoreCallback callback) override { OnLoadScoreSuccess = std::move(callback); }
    void SendScore(int score) override;
    // The player's own all-time score; the load callback hears it.
    void RetrieveScore() override;
    int GetScore() const override { return _score; }
    void ShowLeaderboard() override;

private:
    std::string _leaderboardId;
    int _score = 0;
    ScoreCallback OnLoadScoreSuccess;
    // Last: its pending completions, which reach into the fields above, die with it first.
    std::unique_ptr<Sdk::GamesPlatform> _platform;
};

} // namespace Services
