#pragma once

#include "sdk/FrameTimer.h"
#include "sdk/gameservices/LeaderboardQuery.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Sdk {

// Stand-in for the phone's games-services platform, with one local player. Signing in succeeds
// after a short delay, or fails when the settings say so; the player's best score on each
// leaderboard is kept in "leaderboards.json" in the data folder; the leaderboard screen is a
// panel over the game with the board's title, the player's best and a close button (back closes
// it too). Completions come on the frame thread.
class GamesPlatform {
public:
    struct Options {
        bool signInSucceeds = true;
        float signInSeconds = 1;
        // Of a score report or load.
        float latencySeconds = 0.2f;
        std::filesystem::path scoresFile;

        // From the settings "GameServicesSignIn" (success, failure), "GameServicesSignInSeconds"
        // and "GameServicesLatencySeconds"; a setting that cannot be read is logged and left at
        // its default.
        static Options FromSettings();
    };
    using Completion = std::function<void(bool success)>;
    using ScoreLoaded = std::function<void(bool success, std::optional<std::int64_t> localPlayerScore)>;
    // The local player's best by leaderboard id.
    using ScoreTable = std::map<std::string, std::int64_t>;

    static constexpr const char* LocalPlayerId = "local-player";

    explicit GamesPlatform(Options options);

    // Makes this the app's social platform; needed before signing in.
    void Activate() { _active = true; }
    void Authenticate(Completion done);
    bool IsAuthenticated() const { return _signedIn; }
    // Empty while signed out.
    std::string LocalUserId() const;
    void SignOut() { _signedIn = false; }

    // Keeps the better of the score and the player's best; fails while signed out.
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done);
    void LoadScores(const LeaderboardQuery& query, ScoreLoaded done);
    // The leaderboard screen; nothing while signed out.
    void ShowLeaderboardUI(const std::string& leaderboardId);

    // As the file has it; nothing when it cannot be read (logged).
    std::optional<ScoreTable> Bests() const;

private:
    bool saveBest(std::int64_t score, const std::string& leaderboardId);

    Options _options;
    bool _active = false;
    bool _signedIn = false;
    FrameTimer _timer;
};

} // namespace Sdk
