#pragma once

#include "services/BaseService.h"
#include "services/ILeaderboardService.h"

namespace Services {

// Stands in for the leaderboard until it is created, or when it could not be: nobody is signed
// in, so nothing is sent and nothing is shown.
class NullLeaderboardService : public BaseService, public ILeaderboardService {
public:
    void Login() override {}
    void Logout() override {}
    void SetLoadScoreCallback(ScoreCallback) override {}
    void SendScore(int) override {}
    void RetrieveScore() override {}
    int GetScore() const override { return 0; }
    void ShowLeaderboard() override {}
};

} // namespace Services
