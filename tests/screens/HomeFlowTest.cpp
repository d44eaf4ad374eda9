#include "ScreensFixture.h"

#include "screens/ScreensRegistry.h"
#include "screens/home/Home.h"
#include "screens/splash/Splash.h"
#include "screens/theme/ThemeController.h"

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
    std::vector<Engine::DrawCommand> titles;
    for (const auto& c : app.lastFrame().commands)
        if (c.kind == Engine::DrawCommand::Kind::Text && c.text == "Zorvanta") titles.push_back(c);
    return titles;
}

} // namespace

TEST_F(ScreensTest, TheFirstFrameShowsTheHomeLookAndFadesOutOverTheHomeScreen) {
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

    while (!screen() || Framework::SceneManager::GetInstance()->IsSceneLoading())
        app.frame(frameTime);
    EXPECT_NE(find("Splash"), nullptr) << "still over the home screen as it opens";
    tap("PlayBt"); // touches pass through the fading look
    wait(Screens::Splash::FadeSeconds);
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
    wait(3);
    const auto homeTitle = titlesDrawn(app);
    ASSERT_EQ(splashTitle.size(), 1u);
    ASSERT_EQ(homeTitle.size(), 1u);
    EXPECT_EQ(homeTitle[0].center, splashTitle[0].center);
    EXPECT_EQ(homeTitle[0].fontSize, splashTitle[0].fontSize);
}
