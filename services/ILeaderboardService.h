/*
 * Lets callers sign in, send scores and open the leaderboard without naming a platform; a loaded
 * score arrives through the callback or GetScore, not from RetrieveScore itself.
 */
#pragma once

#include "services/IService.h"

#include <functional>

namespace Services {

// The games-services leaderboard of completed stages.
class ILeaderboardService : public virtual IService {
public:
    using ScoreCallback = std::function<void(int)>;

    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void SetLoadScoreCallback(ScoreCallback callback) = 0;
    virtual void SendScore(int score) = 0;
    virtual void RetrieveScore() = 0;
    virtual int GetScore() const = 0;
    virtual void ShowLeaderboard() = 0;
};

} // namespace Services
