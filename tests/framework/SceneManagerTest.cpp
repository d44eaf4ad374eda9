/*
 * Moves between screens and checks the order of hooks, the fade and the loading flag at each
 * point. A change closes the dialogs and deinitializes the old screen inside the request itself,
 * then fades out, loads and enters the new screen under full cover, and fades in. The recorded
 * snapshots show what a hook saw, which could not be read back afterwards.
 */
#include "ScreenFixture.h"

namespace {

using Strings = std::vector<std::string>;

TEST_F(ScreenTest, TheFirstSceneLoadsWithoutFadeAndLeavesDialogsAlone) {
    // Shown before there is any screen, so no focus event appears in the list below.
    Framework::DialogController* early = dialogs().Show("Plain");
    step();
    scenes().GoToScene(C::Scenes::Home);
    EXPECT_TRUE(scenes().IsSceneLoading());
    finishLoading();

    EXPECT_EQ(events(), (Strings{"Plain#1.onCreate", "Plain#1.onOpen", "Home.initialize", "Home.willLoad",
                                 "Home.didLoad"}));
    for (const Seen& s : seen) {
        EXPECT_FALSE(s.fadeShown) << s.event;
        if (s.event.starts_with("Home.")) {
            EXPECT_TRUE(s.sceneLoading) << s.event;
        }
    }
    EXPECT_EQ(dialogs().Dialogs(), std::vector<Framework::DialogController*>{early});
    EXPECT_NE(scenes().Current(), nullptr);
}

TEST_F(ScreenTest, ASceneChangeClosesDialogsThenDeinitializesThenEntersTheNewScreenWhileCovered) {
    enterHome();
    const auto dialog = dialogs().Show("Fade")->handle<Framework::DialogController>();
    step();
    seen.clear();

    const long long requested = Engine::Time::frameCount();
    scenes().GoToScene(C::Scenes::Gameplay);
    // Compared before any step, so these three hooks must have run inside GoToScene.
    EXPECT_EQ(events(), (Strings{"Fade#1.onClose", "Fade#1.onClose", "Home.deinitialize"}))
        << "dialogs close first, at once (the most recent one twice)";
    EXPECT_FALSE(at("Home.deinitialize").fadeShown) << "deinitialized before the fade-out begins";
    EXPECT_TRUE(fadeNode().activeSelf());
    EXPECT_TRUE(dialogs().Dialogs().empty());
    step();
    EXPECT_FALSE(dialog.get()) << "no close animation";

    finishLoading();
    for (const char* hook : {"Game.initialize", "Game.willLoad", "Game.didLoad"}) {
        SCOPED_TRACE(hook);
        const Seen& s = at(hook);
        EXPECT_EQ(s.fadeAlpha, 1.f);
        EXPECT_TRUE(s.fadeShown);
        EXPECT_TRUE(s.sceneLoading);
        // The fade-out takes 0.5 s, or 15 frames, and the new screen must not be entered sooner.
        EXPECT_GE(s.frame - requested, 15) << "after the 0.5 s fade-out";
    }
    // finishLoading stops after the first frame that ends with loading over, so the current frame
    // is still the one in which didLoad ran.
    EXPECT_EQ(Engine::Time::frameCount(), at("Game.didLoad").frame) << "loading ends as didLoad returns";
    EXPECT_LT(fadeAlpha(), 1.f) << "the fade-in started right after didLoad, in its frame";
    // One frame of a steady 15-frame fade leaves about 0.93. After 13 more frames a little cover
    // remains, and the next one, the fifteenth, clears it.
    EXPECT_GT(fadeAlpha(), 0.9f);
    EXPECT_TRUE(fadeNode().activeSelf());

    step(13);
    EXPECT_GT(fadeAlpha(), 0.f);
    step();
    EXPECT_EQ(fadeAlpha(), 0.f);
    EXPECT_FALSE(fadeNode().activeSelf());
    EXPECT_TRUE(seen.back().event == "Game.didLoad") << "nothing ran after entering";
}

TEST_F(ScreenTest, TheFadeOverlaySwallowsTouchesWhileShown) {
    enterHome();
    struct Case {
        const char* when;
        int framesAfterRequest;
        int taps;
    };
    // The fade-out lasts 15 frames, so 3 falls within it and 20 after it; 60 frames are two
    // seconds, enough for the whole change. The tap takes two further frames.
    const Case cases[] = {{"fading out", 3, 0}, {"covered", 20, 0}, {"after the fade-in", 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // The round before ended on the level selection, so the home screen is entered afresh. The
        // first tap proves that the button works at all; without it a count of 0 would prove
        // nothing.
        enterHome();
        tap();
        ASSERT_EQ(ProbeScreen::taps, 1) << "the screen's button works";
        ProbeScreen::taps = 0;
        scenes().GoToScene(C::Scenes::LevelSelect);
        step(c.framesAfterRequest);
        tap();
        EXPECT_EQ(ProbeScreen::taps, c.taps);
        finishLoading();
    }
}

TEST_F(ScreenTest, TheLoadingIndicatorPausesAndResumesTheScreen) {
    enterHome();
    Engine::Node& indicator = *scenes().node().find("Loading");
    EXPECT_FALSE(indicator.activeSelf());
    scenes().ShowLoading();
    EXPECT_TRUE(indicator.activeSelf());
    scenes().HideLoading();
    EXPECT_FALSE(indicator.activeSelf());
    // The record was emptied on entering the home screen, so these two hooks are all that showing
    // and hiding the indicator caused.
    EXPECT_EQ(events(), (Strings{"Home.onPause", "Home.onResume"}));
}

} // namespace
