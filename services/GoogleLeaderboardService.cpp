/*
 * Passes sign-in, score sending, score loading and the leaderboard screen on to the games
 * platform. Login starts the sign-in and nothing here waits for its answer; SendScore and
 * ShowLeaderboard ask the platform on each call whether the player is signed in. RetrieveScore
 * keeps the loaded value in _score, which GetScore returns between loads.
 */
#include "services/GoogleLeaderboardService.h"

#include "engine/Log.h"
#include "framework/Settings.h"

#include <algorithm>
#include <limits>

namespace Services {

GoogleLeaderboardService::GoogleLeaderboardService()
    : GoogleLeaderboardService(
          std::make_unique<Sdk::GamesPlatform>(Sdk::GamesPlatform::Options::FromSettings()),
          Framework::Settings::GetString("LeaderboardId")) {}

GoogleLeaderboardService::GoogleLeaderboardService(std::unique_ptr<Sdk::GamesPlatform> platform,
                                                   std::string leaderboardId)
    : _leaderboardId(std::move(leaderboardId)), _platform(std::move(platform)) {}

Engine::Routine GoogleLeaderboardService::Initialize() {
    Login();
    co_await Engine::WaitEndOfFrame{};
}

void GoogleLeaderboardService::Login() {
    _platform->Activate();
    _platform->Authenticate(
        [](bool success) { Engine::Log::info(success ? "Login Sucess" : "Login failed"); });
}

void GoogleLeaderboardService::Logout() {
    _platform->SignOut();
    // The load callback goes with the session, so it must be set again after a later Login; _score
    // keeps its last value.
    OnLoadScoreSuccess = nullptr;
}

void GoogleLeaderboardService::SendScore(int score) {
    if (!_platform->IsAuthenticated()) return;
    _platform->ReportScore(static_cast<std::int64_t>(score), _leaderboardId, [](bool) {});
}

void GoogleLeaderboardService::RetrieveScore() {
    Sdk::LeaderboardQuery query{
        _leaderboardId, {_platform->LocalUserId()}, Sdk::LeaderboardQuery::TimeScope::AllTime};
    // A failed load leaves _score as it was and calls nobody; a successful one that brings no
    // score counts as 0.
    _platform->LoadScores(query, [this](bool success, std::optional<std::int64_t> score) {
        if (!success) return;
        // A count of stages: a value beyond the 32-bit range is a platform fault, held at its edge.
        _score = int(std::clamp<std::int64_t>(score.value_or(0), std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
        if (OnLoadScoreSuccess) OnLoadScoreSuccess(_score);
    });
}

void GoogleLeaderboardService::ShowLeaderboard() {
    if (!_platform->IsAuthenticated()) return;
    _platform->ShowLeaderboardUI(_leaderboardId);
}

} // namespace Services
