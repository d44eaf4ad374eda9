/*
 * Runs the leaderboard service against a simulated games platform whose sign-in takes a second and
 * whose scores live in a JSON file in the test folder. Each test starts the service's routine on
 * the app, lets time pass with waits, and then looks at the score file, the log, the callback or
 * the state report of what is on screen. The waits are chosen around the sign-in second and the
 * 0.2 s latency, so changing either delay means checking them again.
 */
#include "ServicesFixture.h"

#include "engine/script/StateReport.h"
#include "sdk/gameservices/GamesPlatform.h"
#include "sdk/overlay/Overlay.h"
#include "services/GoogleLeaderboardService.h"

using Sdk::GamesPlatform;
using Services::GoogleLeaderboardService;

namespace {

const std::string board = "CgkIboard";

class LeaderboardTest : public ServicesTest {
protected:
    // Started as G.Init starts it; the sign-in takes a second.
    std::unique_ptr<GoogleLeaderboardService> start(bool signInSucceeds = true) {
        GamesPlatform::Options options;
        options.signInSucceeds = signInSucceeds;
        options.signInSeconds = 1;
        options.latencySeconds = 0.2f;
        options.scoresFile = folder / "leaderboards.json";
        auto service =
            std::make_unique<GoogleLeaderboardService>(std::make_unique<GamesPlatform>(options), board);
        app.routines().start(service->Initialize(), {}, false);
        // This uses up 0.1 s of the sign-in second, so a test has about 0.9 s left before the
        // service is signed in.
        wait(0.1f);
        return service;
    }
    // Reads through a second platform on the same file, so it sees what was stored and not what
    // the service remembers. Unreadable scores and a board without an entry both give nullopt.
    std::optional<std::int64_t> best() const {
        GamesPlatform::Options options;
        options.scoresFile = folder / "leaderboards.json";
        const auto bests = GamesPlatform(options).Bests();
        if (!bests || !bests->count(board)) return std::nullopt;
        return bests->at(board);
    }
    Engine::Json::Value shown() { return Engine::StateReport::collect(app); }
    static bool has(const Engine::Json::Value& list, const std::string& key, const std::string& value) {
        return find(list, key, value) != nullptr;
    }
};

TEST_F(LeaderboardTest, ScoresGoOutOnlyOnceSignedInAndTheBestIsKept) {
    const auto service = start();
    service->SendScore(3);
    // About 0.6 s after the start the sign-in is still running, yet the 0.2 s latency has passed,
    // so a score sent too early would be in the file.
    wait(0.5f);
    EXPECT_EQ(best(), std::nullopt) << "sent before the sign-in completed";
    EXPECT_EQ(loggedMentioning("Login"), 0);

    wait(0.6f);
    EXPECT_EQ(loggedMentioning("Login Sucess"), 1);
    service->SendScore(8);
    wait(0.3f);
    // Lower than the 8 already stored, so it must not replace it.
    service->SendScore(5);
    wait(0.3f);
    EXPECT_EQ(best(), 8);
}

TEST_F(LeaderboardTest, AFailedSignInIsLoggedAndNeverRetried) {
    const auto service = start(false);
    wait(1.2f);
    EXPECT_EQ(loggedMentioning("Login failed"), 1);
    service->SendScore(4);
    service->ShowLeaderboard();
    // Long enough for a second one-second sign-in to finish and log its result.
    wait(3);
    EXPECT_EQ(best(), std::nullopt);
    EXPECT_FALSE(Sdk::Overlay::IsCovering());
    EXPECT_EQ(loggedMentioning("Login"), 1) << "no second attempt";
}

TEST_F(LeaderboardTest, ARetrievedScoreIsKeptAndHandedToTheCallback) {
    write("leaderboards.json", R"({"leaderboards": {"CgkIboard": 57}})");
    const auto service = start();
    std::vector<int> heard;
    service->SetLoadScoreCallback([&](int score) { heard.push_back(score); });
    wait(1.1f);
    service->RetrieveScore();
    wait(0.3f);
    EXPECT_EQ(service->GetScore(), 57);
    EXPECT_EQ(heard, std::vector<int>{57});

    service->Logout();
    service->RetrieveScore();
    wait(0.3f);
    EXPECT_EQ(heard.size(), 1u) << "signed out, and the callback cleared";
}

TEST_F(LeaderboardTest, TheLeaderboardShowsTheBestOverTheGameUntilClosedOrBack) {
    // The other board holds a higher score, so a panel reading the wrong entry would not show 12.
    write("leaderboards.json", R"({"leaderboards": {"CgkIboard": 12, "other": 99}})");
    const auto service = start();
    service->ShowLeaderboard();
    wait(0.1f);
    EXPECT_FALSE(Sdk::Overlay::IsCovering()) << "not signed in yet";

    wait(1);
    service->ShowLeaderboard();
    wait(0.1f);
    auto state = shown();
    EXPECT_TRUE(Sdk::Overlay::IsCovering());
    EXPECT_TRUE(has(state["texts"], "text", "Leaderboard"));
    EXPECT_TRUE(has(state["texts"], "text", "12")) << state["texts"].dump();
    // An assert, because the tap below dereferences what find returns, which is null without the
    // button.
    ASSERT_TRUE(has(state["buttons"], "name", "LeaderboardCloseBt"));

    tapAt((*find(state["buttons"], "name", "LeaderboardCloseBt"))["rect"]);
    wait(0.1f);
    EXPECT_FALSE(Sdk::Overlay::IsCovering());
    EXPECT_FALSE(has(shown()["texts"], "text", "Leaderboard"));

    service->ShowLeaderboard();
    wait(0.1f);
    EXPECT_TRUE(Sdk::Overlay::Back()) << "back goes to the panel";
    wait(0.1f);
    EXPECT_FALSE(Sdk::Overlay::IsCovering());
}

TEST_F(LeaderboardTest, ADamagedScoreFileIsKeptAsideAndScoresStartAgain) {
    // No best is negative, nor read as one.
    for (const char* best : {R"("lots")", "18446744073709551615", "-3"}) {
        SCOPED_TRACE(best);
        // The rounds share one folder and one log, so what the last round left would satisfy this
        // round's checks.
        std::filesystem::remove(folder / "leaderboards.json.corrupt");
        logged.clear();
        write("leaderboards.json", std::string(R"({"leaderboards": {"CgkIboard": )") + best + "}}");
        const auto service = start();
        wait(1);
        service->SendScore(2);
        wait(0.3f);
        EXPECT_EQ(loggedMentioning("leaderboards.json is damaged; it is kept aside"), 1);
        EXPECT_TRUE(std::filesystem::exists(folder / "leaderboards.json.corrupt"));
        // The loop variable hides the fixture's method of the same name, hence this->.
        EXPECT_EQ(this->best(), 2);
    }
}

} // namespace
