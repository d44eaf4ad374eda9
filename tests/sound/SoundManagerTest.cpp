/*
 * Checks the sound manager through the calls a recording audio device receives: which clips are
 * played, paused, resumed or stopped, and how loudly. The tests share the fixture's app and
 * manager; two of them replace that manager with one whose clips are announced but not yet there,
 * and deliver the clips later. Frames are stepped for set-up and to let music start once its clip
 * has arrived. A last test compares the synthesised clips with the names the game uses.
 */
#include "tests/sound/SoundFixture.h"

#include "engine/synth/SoundBank.h"

#include <algorithm>

namespace {

class SoundManagerTest : public SoundFixture {
protected:
    // A sound manager set up while every clip is still being made, as at the program's start.
    void restartWithClipsBeingMade() {
        // The fixture's manager goes before its clips are cleared, so the new one meets only names
        // that are expected, with no samples behind them.
        sound->node().destroy();
        step();
        Engine::AudioClips::clear();
        for (const char* name : {"click", "music"})
            Engine::AudioClips::expect(name);
        sound = Engine::Node::create("SoundManager")
                    ->addComponent<Screens::SoundManager>(Strings{"click"}, Strings{"music"});
        step();
        // Drops what was recorded so far, so a test's checks see only the calls it causes itself.
        backend.sound.calls.clear();
    }
    // Delivers an expected clip, as two zero samples.
    static void made(const std::string& name) { Engine::AudioClips::add({name, 8000, 1, {0, 0}}); }
};

// The clip number is the panel count modulo 12, plus one: 11 gives 12, 12 wraps to 01, and 47,
// which is 3 * 12 + 11, gives 12 again.
TEST_F(SoundManagerTest, DrawLineSoundClimbsAndWrapsAfterTwelve) {
    const struct {
        int panelCount;
        const char* clip;
    } cases[] = {{0, "draw_panel_01"},  {1, "draw_panel_02"},  {11, "draw_panel_12"},
                 {12, "draw_panel_01"}, {13, "draw_panel_02"}, {47, "draw_panel_12"}};
    for (const auto& c : cases) {
        backend.sound.calls.clear();
        sound->PlaySEDrawLine(c.panelCount);
        EXPECT_EQ(played(), Strings{c.clip}) << c.panelCount;
    }
}

// Effects go out at volume 1.0 without looping, where music is expected at 0.7 and looped.
TEST_F(SoundManagerTest, EffectsPlayOnTopOfEachOtherAtFullVolume) {
    sound->PlaySE("click");
    sound->PlaySE("hint");
    const auto plays = calls("play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(calls("stop").empty()) << "a new effect must not cut the one still sounding";
    for (const auto& play : plays) {
        EXPECT_FLOAT_EQ(play.volume, 1.0f);
        EXPECT_FALSE(play.loop);
    }
}

TEST_F(SoundManagerTest, UnknownNamesAndSoundOffPlayNothing) {
    sound->PlaySE("no_such_sound");
    sound->PlayBGM("no_such_music");
    setSound(false);
    sound->PlaySE("click");
    sound->PlaySEDrawLine(3);
    sound->PlayBGM("music");
    // The record has not been cleared, so this one check covers all five calls above: two unknown
    // names and three made with sound off.
    EXPECT_TRUE(played().empty());
    setSound(true);
    sound->PlaySE("click");
    EXPECT_EQ(played(), Strings{"click"}) << "the setting is read at every call";
}

TEST_F(SoundManagerTest, MusicLoopsQuieterAndIsNotRestartedByASecondPlay) {
    sound->PlayBGM("music");
    sound->PlayBGM("music");
    const auto plays = calls("play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.7f);
    EXPECT_TRUE(calls("stop").empty());
}

// A resume with sound off does nothing but must not lose the held music, or the later resume would
// have nothing to continue.
TEST_F(SoundManagerTest, PausedMusicStaysPausedWhileSoundIsOff) {
    sound->PlayBGM("music");
    sound->PauseBGM();
    sound->PauseBGM(); // already paused: nothing more
    EXPECT_EQ(calls("pause").size(), 1u);

    setSound(false);
    sound->ResumeBGM();
    EXPECT_TRUE(calls("resume").empty());

    setSound(true);
    sound->ResumeBGM();
    EXPECT_EQ(calls("resume").size(), 1u);
    EXPECT_EQ(calls("play").size(), 1u) << "resuming continues the held music";
}

// The setting holds back new sounds only: music already playing gets neither a stop nor a pause
// from it.
TEST_F(SoundManagerTest, SwitchingSoundOffDoesNotStopPlayingMusic) {
    sound->PlayBGM("music");
    setSound(false);
    sound->PlaySE("click");
    EXPECT_TRUE(calls("stop").empty());
    EXPECT_TRUE(calls("pause").empty());
}

// Stopping also lifts the guard against restarting the same music, so a second play goes through
// here.
TEST_F(SoundManagerTest, StoppedMusicIsForgotten) {
    sound->PlayBGM("music");
    sound->StopBGM();
    sound->ResumeBGM();
    EXPECT_TRUE(calls("resume").empty()) << "nothing is held after a stop";
    sound->PlayBGM("music");
    EXPECT_EQ(calls("play").size(), 2u) << "the same music starts again after a stop";
}

// A missing clip is treated differently by kind: the effect is dropped at once, while the music
// request is kept and tried again as frames pass.
TEST_F(SoundManagerTest, AnEffectAskedForBeforeItIsMadeIsSkippedAndMusicWaitsForItsClip) {
    restartWithClipsBeingMade();
    sound->PlaySE("click");
    sound->PlayBGM("music");
    step(3);
    EXPECT_TRUE(played().empty());
    made("click");
    made("music");
    step();
    EXPECT_EQ(played(), Strings{"music"}) << "the music starts once made; the early click is not played late";
    sound->PlaySE("click");
    EXPECT_EQ(played(), (Strings{"music", "click"}));
    sound->PlayBGM("music");
    step();
    // The two plays are the first start of the music and the click; a restart would make three.
    EXPECT_EQ(calls("play").size(), 2u) << "the held music is not started twice";
}

// The pause comes before anything sounds, so the manager itself has to remember it: there is
// nothing on the device to pause yet.
TEST_F(SoundManagerTest, MusicWaitingForItsClipHonoursPauseStopAndTheSoundSetting) {
    restartWithClipsBeingMade();
    sound->PlayBGM("music");
    sound->PauseBGM(); // a dialog opened over the game
    made("music");
    step();
    EXPECT_TRUE(played().empty()) << "paused music does not start when its clip arrives";
    setSound(false);
    sound->ResumeBGM();
    step();
    EXPECT_TRUE(played().empty()) << "nor with sound switched off";
    setSound(true);
    sound->ResumeBGM();
    // No step comes before this check, so the resume itself must start the music.
    EXPECT_EQ(played(), Strings{"music"});
    sound->StopBGM();
    // A new manager with an empty record, so the music played above cannot upset the last check.
    restartWithClipsBeingMade();
    sound->PlayBGM("music");
    sound->StopBGM();
    made("music");
    step();
    EXPECT_TRUE(played().empty()) << "stopped before its clip came: it never starts";
}

} // namespace

namespace {

// Uses the real synthesised set, not the fixture's silent clips. The search goes one way: a
// missing or empty clip fails, an extra one passes.
TEST(GameClips, TheSynthesisedSetHoldsEverySoundTheGameNames) {
    std::vector<std::string> made;
    for (const auto& clip : Engine::SoundBank::makeGameClips()) {
        EXPECT_GT(clip.samples.size(), 0u) << clip.name;
        made.push_back(clip.name);
    }
    using S = C::Audio::Sound;
    // The same list stands in the fixture's SetUp. A new sound name is covered only when added by
    // hand to both, except for the line sounds, which come from their own list.
    std::vector<std::string> named = {S::ButtonClick, S::OpenStage,        S::Hint,  S::LevelComplete,
                                      S::WoW,         S::Excellent,        S::Great, S::Good,
                                      S::Complete,    C::Audio::Music::Bg1};
    named.insert(named.end(), S::DrawLines.begin(), S::DrawLines.end());
    for (const auto& name : named)
        EXPECT_NE(std::find(made.begin(), made.end(), name), made.end()) << name;
}

} // namespace
