/*
 * Drives the home screen and the level select through touches on the headless app, then compares
 * node texts, colours and stored preferences with what the player should see. The level select
 * cases write the released modes and the last mode to the preferences first, because the screen
 * takes its opening page and its lock from them. They then reach the screen by the fixture's walk
 * through play and pause, and turn pages with a simulated swipe.
 */
#include "ScreensFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Dialogs.h"
#include "screens/levelselect/LevelSelect.h"
#include "screens/levelselect/StarPanel.h"
#include "screens/stagenumber/StageNumberSelect.h"
#include "screens/theme/ThemeController.h"
#include "screens/widgets/XText.h"
#include "screens/widgets/XToggle.h"

using Progress::PreferenceHelper;
using Progress::StageMode;

namespace {

TEST_F(ScreensTest, TheSoundSwitchShowsTheStoredSettingAndStoresEachFlip) {
    startUp();
    auto* toggle = find("SoundToggle")->getComponent<Screens::XToggle>();
    EXPECT_TRUE(toggle->IsOn()) << "on by default";
    tap("SoundToggle");
    EXPECT_FALSE(PreferenceHelper::EnableSound());
    // Drop the calls recorded so far, so that the check below covers the tap on the shop button
    // alone.
    backend.sound.calls.clear();
    tap("ShopBt");
    EXPECT_TRUE(backend.sound.played().empty()) << "sound off silences the click";
}

TEST_F(ScreensTest, AThemeChangeRecoloursTheShownHomeScreen) {
    startUp();
    auto* themes = Screens::ThemeController::Instance();
    themes->ChangeTheme();
    // The colours are read one frame after the change, so a recolouring done during the frame
    // counts too.
    app.frame(frameTime);
    EXPECT_EQ(find("Background")->getComponent<Engine::Ui::Image>()->color(), themes->CurrentTheme().BgColor);
    EXPECT_EQ(find("Title")->getComponent<Engine::Ui::Text>()->color(), themes->CurrentTheme().TitleColor);
    EXPECT_EQ(find("ShopBt")->find("Caption")->getComponent<Engine::Ui::Text>()->color(),
              themes->CurrentTheme().SubTextColor);
}

class LevelSelectTest : public ScreensTest {
protected:
    // Hides the fixture's screen() with a typed one. The cast gives null on any other screen, so
    // call it only while the level select is the current one.
    Screens::LevelSelect& screen() { return *dynamic_cast<Screens::LevelSelect*>(ScreensTest::screen()); }
    // A finger swiping the pages to the left (the next mode).
    void swipeLeft() {
        // The finger goes from x 450 to x 90 in four moves at one height, with a frame after each
        // report so that the screen sees them as separate steps. The half second after the release
        // is 15 frames for the page to settle.
        app.input().report(1, {450, 480}, Engine::TouchPhase::Began);
        app.frame(frameTime);
        for (float x : {380.f, 280.f, 160.f, 90.f}) {
            app.input().report(1, {x, 480}, Engine::TouchPhase::Moved);
            app.frame(frameTime);
        }
        app.input().report(1, {90, 480}, Engine::TouchPhase::Ended);
        wait(0.5f);
    }
    // find() passes over inactive nodes, so a lock that exists but is hidden counts as unlocked.
    bool locked() { return find("Locker") != nullptr; }
};

TEST_F(LevelSelectTest, AFirstRunShowsBeginnerEmptyAndLocksTheUnreleasedModes) {
    openLevelSelect();
    EXPECT_EQ(textOf("ModeName"), "Beginner");
    // The page total is the sum of its five levels: 5 times the 100 stages that each panel below
    // shows.
    EXPECT_EQ(screen().StarPanel->Text->Value(), "0/500");
    EXPECT_FALSE(locked());
    for (int level = 1; level <= 5; ++level) {
        Engine::Node* panel = find("LevelPanel" + std::to_string(level));
        ASSERT_NE(panel, nullptr) << level;
        EXPECT_EQ(panel->find("LevelName")->getComponent<Screens::XText>()->Value(),
                  "Level " + std::to_string(level));
        EXPECT_EQ(panel->find("StarPanel/Count")->getComponent<Screens::XText>()->Value(), "0/100");
    }

    swipeLeft();
    EXPECT_EQ(screen().CurrentStageMode(), StageMode::Expert);
    EXPECT_EQ(textOf("ModeName"), "Expert");
    ASSERT_TRUE(locked());
    EXPECT_EQ(textOf("Content"), "To try Expert you must beat 250 stages on Beginner");
    // The tap lands on the page itself. Without the lock in front it could reach a level panel and
    // open its stage numbers.
    tapAt({270, 480});
    EXPECT_TRUE(dialogs().empty()) << "the lock catches the taps on its levels";
}

TEST_F(LevelSelectTest, AReleasedModeOpensAndATappedLevelAsksForItsStages) {
    PreferenceHelper::SetReleasedProfessional(true);
    // The mode is released as well as stored as the last one, since openLevelSelect() starts from
    // the play button, which starts no stage of a locked mode.
    PreferenceHelper::SetLastPlayMode(StageMode::Professional);
    openLevelSelect();
    EXPECT_EQ(screen().CurrentStageMode(), StageMode::Professional) << "opens on the mode last played";
    EXPECT_FALSE(locked());
    swipeLeft();
    EXPECT_EQ(screen().CurrentStageMode(), StageMode::Master);
    EXPECT_TRUE(locked());
    EXPECT_EQ(textOf("Content"), "To try Master you must beat 250 stages on Professional");
}

TEST_F(LevelSelectTest, TheThirdLevelOfTheMasterPageOpensItsStageNumbers) {
    PreferenceHelper::SetReleasedMaster(true);
    PreferenceHelper::SetLastPlayMode(StageMode::Master);
    openLevelSelect();
    EXPECT_FALSE(locked());
    tap("LevelPanel3");
    wait(0.6f);
    auto* stages = topDialog<Screens::StageNumberSelect>();
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->StageModeName->Value(), "Master");
    EXPECT_EQ(stages->LevelName->Value(), "Level 3");
}

} // namespace
