// The synthesised sounds: every name the game plays, the drawing notes climbing, the music
// looping without a click, and their making off the frame thread.

#include "engine/synth/SoundBank.h"
#include "engine/AudioClips.h"
#include "engine/Log.h"
#include "engine/synth/Envelope.h"
#include "engine/synth/SoundBaker.h"
#include "engine/synth/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>
#include <thread>

namespace {

using namespace Engine;

// Pitch from the rate of upward zero crossings over the loudest part of a clip.
float pitch(const AudioClip& clip) {
    // The window skips the first twentieth of the clip, where the sound is still rising, and stops
    // at a third, before a decaying note grows faint. In a clip of 22050 samples it runs from 1102
    // to 7350, which is 6248 samples and about 62 crossings at 440 Hz. One crossing more or less
    // moves the answer by about 7 Hz at 44100 samples a second, so callers need some tolerance.
    // The samples are read as a single channel, and the clip must not be empty, since the window's
    // length is the divisor.
    const size_t from = clip.samples.size() / 20, to = clip.samples.size() / 3;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        crossings += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
    return float(crossings) * float(clip.sampleRate) / float(to - from);
}

TEST(Envelope, RisesDecaysHoldsAndReleases) {
    // The checks walk through a note held for 1 s: halfway up the 0.1 s rise gives 0.5, halfway
    // down from 1 to the held level 0.5 gives 0.75, and 0.1 s into the 0.2 s release leaves half
    // of 0.5. Times before the start and after 1.2 s are silent.
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(e.level(0.05f, 1), 0.5f);
    EXPECT_FLOAT_EQ(e.level(0.15f, 1), 0.75f);
    EXPECT_FLOAT_EQ(e.level(0.5f, 1), 0.5f);
    EXPECT_NEAR(e.level(1.1f, 1), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(e.level(1.3f, 1), 0);
    EXPECT_FLOAT_EQ(e.level(-0.1f, 1), 0);
}

TEST(Synth, ToneHasItsPitchAndThePeakAsked) {
    Synth s(0.5f, 44100);
    // The ramps last a millisecond and the held level is 1, so the envelope hardly shapes the tone
    // and the peak depends on the 0.5 passed to clip().
    s.add(Tone{0, 0.5f, 440, 1, Wave::Sine, Envelope{0.001f, 0.001f, 1, 0.001f}});
    const AudioClip clip = s.clip("a", 0.5f);
    EXPECT_NEAR(pitch(clip), 440, 10);
    const auto loudest = *std::max_element(clip.samples.begin(), clip.samples.end());
    // Full scale is 32767, so the target is 16383.5; the margin of 40 allows for samples that fall
    // just beside the crest of the wave and for rounding.
    EXPECT_NEAR(loudest, 0.5f * 32767, 40);
}

TEST(SoundBank, MakesEveryClipTheGamePlays) {
    std::map<std::string, AudioClip> clips;
    for (auto& clip : SoundBank::makeGameClips())
        clips[clip.name] = std::move(clip);
    std::vector<std::string> names = {"click", "open_stage", "hint", "line_complete", "music"};
    for (int i = 1; i <= 5; ++i)
        names.push_back("win_0" + std::to_string(i));
    // Numbers below ten are padded with a zero, so the names run from draw_panel_01 through
    // draw_panel_09 to draw_panel_12.
    for (int i = 1; i <= 12; ++i)
        names.push_back((i < 10 ? "draw_panel_0" : "draw_panel_") + std::to_string(i));
    for (const auto& name : names) {
        // This has to stop the test on a missing name: the lookup below would otherwise insert an
        // empty clip, and low and high would then point at no sample.
        ASSERT_TRUE(clips.count(name)) << name;
        const AudioClip& clip = clips[name];
        EXPECT_GT(clip.seconds(), 0.03f) << name;
        const auto [low, high] = std::minmax_element(clip.samples.begin(), clip.samples.end());
        // 8000 is about a quarter of full scale.
        EXPECT_GT(*high, 8000) << name << " is audible";
        EXPECT_LT(*high, 32767) << name << " does not clip";
        EXPECT_GT(*low, -32767) << name << " does not clip";
    }
    // Each expected name was found above, so equal counts mean that the bank made no clip beyond
    // the list.
    EXPECT_EQ(clips.size(), names.size());
    // The drawing notes climb.
    for (int i = 2; i <= 12; ++i) {
        const auto name = [](int n) { return (n < 10 ? "draw_panel_0" : "draw_panel_") + std::to_string(n); };
        // A semitone is a ratio of about 1.06, so a step of 3 per cent asks for roughly half of
        // one between neighbouring notes.
        EXPECT_GT(pitch(clips[name(i)]), pitch(clips[name(i - 1)]) * 1.03f) << name(i);
    }
}

TEST(SoundBank, MusicIsLongAndLoopsWithoutAJump) {
    const AudioClip music = SoundBank::makeMusic();
    EXPECT_GT(music.seconds(), 30);
    // The tails that ring past the end were folded onto the start, so the wrap is smooth:
    // no bigger a step than between neighbouring samples anywhere else.
    int largestStep = 0;
    for (size_t i = 1; i < music.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(int(music.samples[i]) - int(music.samples[i - 1])));
    EXPECT_LE(std::abs(int(music.samples.front()) - int(music.samples.back())), largestStep);
}

} // namespace

namespace {

using namespace Engine;

// Two zero samples are enough for a clip that only has to exist and carry its name.
AudioClip silent(const std::string& name) {
    return AudioClip{name, 8000, 1, {0, 0}};
}

TEST(SoundBaker, EveryClipIsKnownAtOnceAndMadeOnAThreadOfItsOwnWhenFirstWanted) {
    // The clips are kept in static state shared by the whole program, so the test empties it
    // before and after itself.
    AudioClips::clear();
    // These are plain variables written while clips are being made on another thread. The test
    // reads them only after finish() or after the baker has gone, and a read at any other moment
    // would be a data race.
    std::thread::id maker;
    int made = 0;
    std::vector<std::string> logged;
    // The sink refers to the local vector, so the old one is put back before the vector goes out
    // of scope, but only after the baker has ended, so that the failure of "broken" is still
    // caught.
    const auto previous = Log::setSink([&](Log::Level, const std::string& line) { logged.push_back(line); });
    {
        SoundBaker baker(
            {{"a",
              [&](std::stop_token) {
                  maker = std::this_thread::get_id();
                  ++made;
                  return silent("a");
              }},
             {"broken", [](std::stop_token) -> AudioClip { throw std::runtime_error("no notes"); }},
             {"c", [](std::stop_token) { return silent("c"); }}});
        // A name is known as soon as the baker is built, although find() has no clip to give yet.
        EXPECT_TRUE(AudioClips::known("a") && AudioClips::known("broken") && AudioClips::known("c"));
        baker.finish();
        EXPECT_EQ(made, 0) << "nothing is made before it is wanted";
        for (const char* name : {"a", "broken", "c"})
            EXPECT_EQ(AudioClips::find(name), nullptr) << "the first look only asks for " << name;
        // Asking again before finish() still gives null and must not order a second making, which
        // the count of made confirms below.
        EXPECT_EQ(AudioClips::find("a"), nullptr);
        baker.finish();
    }
    Log::setSink(previous);
    EXPECT_NE(AudioClips::find("a"), nullptr);
    EXPECT_EQ(made, 1) << "asked twice, made once";
    EXPECT_NE(AudioClips::find("c"), nullptr) << "one failed clip does not stop the rest";
    EXPECT_EQ(AudioClips::find("broken"), nullptr);
    EXPECT_NE(maker, std::this_thread::get_id());
    // Of the three clips only the failed one may log a line. The assertion also guards the index
    // into logged below.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("\"broken\""), std::string::npos) << logged[0];
    AudioClips::clear();
}

TEST(SoundBaker, StoppingDropsTheClipBeingMadeAndMakesNoMore) {
    AudioClips::clear();
    // This one is atomic because the test polls it while the clip's thread sets it.
    std::atomic<bool> started = false;
    {
        SoundBaker baker({{"slow",
                           [&](std::stop_token stop) {
                               started = true;
                               // The clip can end only when it is told to stop, so this test would
                               // hang if the end of the baker did not ask for it.
                               while (!stop.stop_requested())
                                   std::this_thread::sleep_for(std::chrono::milliseconds(1));
                               return silent("slow");
                           }},
                          {"after", [](std::stop_token) { return silent("after"); }}});
        AudioClips::find("slow");
        AudioClips::find("after");
        // Waiting here makes sure that the stop meets a clip already being made and not one still
        // waiting its turn.
        while (!started)
            std::this_thread::yield();
    } // the baker goes: it asks the slow clip to stop
    EXPECT_EQ(AudioClips::find("slow"), nullptr);
    EXPECT_EQ(AudioClips::find("after"), nullptr);
    // The token is already stopped before makeMusic() starts, so an empty clip shows that the
    // request is noticed without making the whole piece.
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_TRUE(SoundBank::makeMusic(stopped.get_token()).samples.empty()) << "the music gives up at once";
    AudioClips::clear();
}

} // namespace
