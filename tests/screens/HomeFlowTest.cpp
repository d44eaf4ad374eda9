/*
 * Follows the way from start-up to the home screen and on from there: the start-up look and its
 * fade, the first request for sounds, play and the leaderboard. The fading tests read the draw
 * commands of the last frame instead of the nodes, because what counts is what is painted and in
 * which order. Tests that need another start-up scene or other services register them before the
 * scene is loaded. Time passes only through app frames, so the waits are exact frame counts
 * measured against the splash's own constants.
 */
#include "ScreensFixture.h"

#include "engine/AudioClips.h"
#include "screens/BackButton.h"
#include "screens/ScreensRegistry.h"
#include "screens/home/Home.h"
#include "screens/sound/Audio.h"
#include "screens/splash/Splash.h"
#include "screens/theme/ThemeController.h"
#include "sdk/overlay/Overlay.h"
#include "services/GoogleLeaderboardService.h"

TEST_F(ScreensTest, HomeOpensAfterStartUpAndPlayStartsTheStoredStage) {
    startUp();
    EXPECT_EQ(sceneName(), "Home");
    ASSERT_NE(dynamic_cast<Screens::Home*>(screen()), nullptr);
    tap("PlayBt");
    wait(2);
    EXPECT_EQ(sceneName(), "Game");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

namespace {

// The draw commands of the last frame that write the game's title.
std::vector<Engine::DrawCommand> titlesDrawn(Engine::App& app) {
    // The titles come in drawing order, so when two are drawn the last one lies on top.
    std::vector<Engine::DrawCommand> titles;
    for (const auto& c : app.lastFrame().commands)
        if (c.kind == Engine::DrawCommand::Kind::Text && c.text == "Zorvanta") titles.push_back(c);
    return titles;
}

// The alpha of the start-up look's background: the last full-screen box drawn.
float lookAlpha(Engine::App& app) {
    // Stays at -1 when no full-screen box was drawn, which no real alpha equals. Each later match
    // overwrites the earlier one, so the home screen's own background loses to the look drawn over
    // it.
    float alpha = -1;
    for (const auto& c : app.lastFrame().commands)
        if (c.kind == Engine::DrawCommand::Kind::Rect && c.size == app.backend().screenSize())
            alpha = c.color.a;
    return alpha;
}

} // namespace

TEST_F(ScreensTest, TheFirstFrameShowsTheHomeLookAndFadesOutOverTheHomeScreen) {
    // Registers the start-up scene again, this time with the creator that also shows the look. The
    // fixture's SetUp registers one that makes the long-lived objects.
    Services::Entrance::RegisterStartupScene(app, &Screens::CreateStartupScreen);
    app.loadScene(Services::Entrance::SceneName);
    app.frame(frameTime);
    const auto* themes = Screens::ThemeController::Instance();
    ASSERT_NE(themes, nullptr);
    const auto& first = app.lastFrame().commands;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front().kind, Engine::DrawCommand::Kind::Rect);
    EXPECT_EQ(first.front().color, themes->CurrentTheme().BgColor) << "the theme's background, whole";
    EXPECT_EQ(first.front().size, backend.screenSize());
    const auto splashTitle = titlesDrawn(app);
    ASSERT_EQ(splashTitle.size(), 1u);
    EXPECT_EQ(splashTitle[0].color, themes->CurrentTheme().TitleColor);

    // The length of loading is not fixed, so frames run until a screen exists and the scene
    // manager has finished. The hold and fade times below are counted from here.
    while (!screen() || Framework::SceneManager::GetInstance()->IsSceneLoading())
        app.frame(frameTime);
    EXPECT_NE(find("Splash"), nullptr) << "still over the home screen as it opens";
    // Stops two frames short of the hold, so the alpha is read before the fade can begin.
    wait(Screens::Splash::HoldSeconds - 2 * frameTime);
    EXPECT_EQ(lookAlpha(app), 1) << "the look stays whole while the home screen's title drops";
    wait(Screens::Splash::FadeSeconds / 2);
    // Half way through the fade the alpha should be near 0.5. The wide limits leave room for the
    // easing and for a frame more or less.
    EXPECT_GT(lookAlpha(app), 0.2f);
    EXPECT_LT(lookAlpha(app), 0.8f) << "then its background fades";
    const auto titles = titlesDrawn(app);
    // One title belongs to the home screen and one to the look. The second is drawn later, so it
    // is the look's.
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1].color.a, 1) << "its title, over the same one, never pales";
    tap("PlayBt"); // touches pass through the fading look
    // The rest of the fade plus the two frames left out of the hold. The tap itself ran two more,
    // so the check falls just past the end.
    wait(Screens::Splash::FadeSeconds / 2 + 2 * frameTime);
    EXPECT_EQ(find("Splash"), nullptr) << "gone once faded";
    wait(2);
    EXPECT_EQ(sceneName(), "Game");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScreensTest, TheHomeTitleComesToRestWhereTheStartUpScreenShowedIt) {
    Services::Entrance::RegisterStartupScene(app, &Screens::CreateStartupScreen);
    app.loadScene(Services::Entrance::SceneName);
    app.frame(frameTime);
    const auto splashTitle = titlesDrawn(app);
    // Three seconds cover loading, hold and fade, so the one title left is the home screen's own,
    // at rest.
    wait(3);
    const auto homeTitle = titlesDrawn(app);
    ASSERT_EQ(splashTitle.size(), 1u);
    ASSERT_EQ(homeTitle.size(), 1u);
    EXPECT_EQ(homeTitle[0].center, splashTitle[0].center);
    EXPECT_EQ(homeTitle[0].fontSize, splashTitle[0].fontSize);
}

TEST_F(ScreensTest, TheSoundEffectsAreAskedForOnceTheFirstScreenShows) {
    // Sounds are made when first wanted; the click must be on its way before the first tap.
    Engine::AudioClips::clear();
    int asked = 0;
    Engine::AudioClips::expect(C::Audio::Sound::ButtonClick, [&] { ++asked; });
    app.loadScene(Services::Entrance::SceneName);
    app.frame(frameTime);
    EXPECT_EQ(asked, 0) << "nothing is wanted while the start-up screen shows";
    while (!screen())
        app.frame(frameTime);
    // One more frame after the screen appears gives it the chance to ask. The exact count of 1
    // also rules out a second request.
    app.frame(frameTime);
    EXPECT_EQ(asked, 1);
}

// The level complete dialog moves the stored stage on to the next mode after the last stage of
// a level 5, and that mode may still be locked: play then shows the level select on its page
// instead of starting a stage the player could not pick.
TEST_F(ScreensTest, PlayAfterTheLastStageOfAModeOpensTheLockedNextModesPage) {
    // Stage 100 of level 5 is the last of its mode. playStage() releases only the mode it is
    // given, so Expert is still locked when the stored stage moves on to it.
    playStage(Progress::StageMode::Beginner, 5, 100);
    solveStage();
    wait(3);
    ASSERT_EQ(Progress::PreferenceHelper::LastPlayMode(), Progress::StageMode::Expert);
    ASSERT_FALSE(Progress::PreferenceHelper::ReleasedExpert());
    tap("HomeBt");
    wait(2);
    ASSERT_EQ(sceneName(), "Home");
    tap("PlayBt");
    wait(2);
    EXPECT_EQ(sceneName(), "LevelSelect");
    EXPECT_EQ(textOf("ModeName"), "Expert");
    EXPECT_TRUE(find("Locker")) << "its page shows the lock";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScreensTest, TheTrophyOpensTheLeaderboardAndBackClosesIt) {
    // This set replaces the fixture's factories as a whole, so the fake ads have to be named again
    // beside the real leaderboard. It must be in place before startUp() makes use of the services.
    Services::G::Factories factories;
    factories.AdsService = [] { return std::make_unique<FakeAds>(); };
    factories.LeaderboardService = [] { return std::make_unique<Services::GoogleLeaderboardService>(); };
    Services::G::SetFactories(factories);
    startUp();
    tap("LeaderboardBt");
    wait(0.1f);
    EXPECT_TRUE(Sdk::Overlay::IsCovering());
    ASSERT_NE(find("LeaderboardCloseBt"), nullptr);

    Screens::BackButton::Press();
    wait(0.1f);
    EXPECT_FALSE(Sdk::Overlay::IsCovering());
    EXPECT_EQ(sceneName(), "Home") << "back went to the panel, not the screen under it";
    EXPECT_TRUE(errors.empty()) << errors.front();
}
