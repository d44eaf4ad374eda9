/*
 * Runs sign-in, score reports and score loads as delayed callbacks on one frame timer, and keeps
 * the bests in a JSON file that is read again at each use, so no table is held in memory. Being
 * signed in is checked when a delay ends, not when the call is made: a report overtaken by SignOut
 * fails, and one made just before sign-in completes can still succeed. Activate has to come before
 * the sign-in delay ends, or that sign-in fails.
 */
#include "sdk/gameservices/GamesPlatform.h"

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/Settings.h"
#include "sdk/StandInFile.h"
#include "sdk/gameservices/LeaderboardPanel.h"

#include <algorithm>
#include <cstdint>

namespace Sdk {

namespace {
// The largest table of bests read; a real one holds a handful of boards.
constexpr std::size_t kMaxScoresBytes = std::size_t{1} << 20;
void logError(const std::string& text) {
    Engine::Log::error("games services: " + text);
}

std::optional<GamesPlatform::ScoreTable> readTable(const Engine::Json::Value& document) {
    const auto boards = document.is_object() ? document.find("leaderboards") : document.end();
    if (boards == document.end() || !boards->is_object()) return std::nullopt;
    GamesPlatform::ScoreTable bests;
    for (const auto& [id, best] : boards->items()) {
        // A best is a count, never negative, and within what a score holds.
        const bool held = best.is_number_unsigned()
                              ? best.get<std::uint64_t>() <= std::uint64_t(INT64_MAX)
                              : best.is_number_integer() && best.get<std::int64_t>() >= 0;
        // A fraction, a string or -1 rejects the whole table, not just its own board.
        if (!held) return std::nullopt;
        bests[id] = best.get<std::int64_t>();
    }
    return bests;
}

// A negative setting becomes 0, so -2 means no delay.
float seconds(const char* key, float fallback) {
    return float(std::max(0.0, Framework::Settings::GetNumberOr(key, fallback)));
}
} // namespace

GamesPlatform::Options GamesPlatform::Options::FromSettings() {
    Options options;
    const std::string signIn = Framework::Settings::GetStringOr("GameServicesSignIn", "success");
    if (signIn != "success" && signIn != "failure")
        Engine::Log::error("setting GameServicesSignIn \"" + signIn + "\" is unknown; using the default");
    // Only the exact text "failure" makes sign-in fail; "Failure" is logged above and still signs
    // in.
    options.signInSucceeds = signIn != "failure";
    options.signInSeconds = seconds("GameServicesSignInSeconds", options.signInSeconds);
    options.latencySeconds = seconds("GameServicesLatencySeconds", options.latencySeconds);
    options.scoresFile = Engine::DataFolder::path() / "leaderboards.json";
    return options;
}

GamesPlatform::GamesPlatform(Options options) : _options(std::move(options)) {}

void GamesPlatform::Authenticate(Completion done) {
    _timer.after(_options.signInSeconds, [this, done = std::move(done)] {
        // Set before the completion runs, so the callback already sees the new state. A failed
        // attempt also ends an earlier sign-in.
        _signedIn = _active && _options.signInSucceeds;
        done(_signedIn);
    });
}

std::string GamesPlatform::LocalUserId() const {
    return _signedIn ? LocalPlayerId : "";
}

void GamesPlatform::ReportScore(std::int64_t score, const std::string& leaderboardId, Completion done) {
    _timer.after(_options.latencySeconds, [this, score, leaderboardId, done = std::move(done)] {
        // While signed out saveBest is not called, so the file stays untouched.
        done(_signedIn && saveBest(score, leaderboardId));
    });
}

void GamesPlatform::LoadScores(const LeaderboardQuery& query, ScoreLoaded done) {
    _timer.after(_options.latencySeconds, [this, query, done = std::move(done)] {
        const auto bests = _signedIn ? Bests() : std::nullopt;
        // Being signed out and having an unreadable file both count as failure; a player without a
        // score is a success with no value.
        if (!bests) return done(false, std::nullopt);
        const auto& users = query.UserIds;
        const bool wanted =
            users.empty() || std::find(users.begin(), users.end(), LocalPlayerId) != users.end();
        const auto best = bests->find(query.LeaderboardId);
        done(true, wanted && best != bests->end() ? std::optional(best->second) : std::nullopt);
    });
}

void GamesPlatform::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!_signedIn) return;
    // An unreadable table shows as a best of 0, the same as a board never played.
    const auto bests = Bests().value_or(ScoreTable{});
    const auto best = bests.find(leaderboardId);
    LeaderboardPanel::Show(best == bests.end() ? 0 : best->second);
}

std::optional<GamesPlatform::ScoreTable> GamesPlatform::Bests() const {
    const auto loaded =
        StandInFile::Load<ScoreTable>(_options.scoresFile, kMaxScoresBytes, "games services", readTable);
    // Nothing is returned only for an unreadable file; any other outcome without a record gives an
    // empty table, which lets a first score be saved.
    if (loaded.status == StandInFile::Status::Unreadable) return std::nullopt;
    return loaded.record.value_or(ScoreTable{});
}

bool GamesPlatform::saveBest(std::int64_t score, const std::string& leaderboardId) {
    // readTable rejects a table holding a negative best, so one must never be written.
    if (score < 0) {
        logError("a negative score " + std::to_string(score) + " is refused");
        return false;
    }
    auto bests = Bests();
    // The write below replaces the whole file, so without the current table the other boards'
    // bests would be lost.
    if (!bests) return false;
    const auto best = bests->find(leaderboardId);
    // With a best of 500, a report of 300 or 500 succeeds without a write.
    if (best != bests->end() && best->second >= score) return true;
    (*bests)[leaderboardId] = score;
    try {
        Engine::AtomicFile::write(_options.scoresFile,
                                  Engine::Json::Dump(Engine::Json::Value{{"leaderboards", *bests}}, 2));
        return true;
    } catch (const std::exception& e) {
        // A failed write becomes a false result for the completion instead of an exception leaving
        // the timer callback.
        logError(std::string("the score is not saved: ") + e.what());
        return false;
    }
}

} // namespace Sdk
