// Sound through SDL on the dummy audio driver, and silence when there is no device.

#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Engine;

// Voices are started on a real SdlAudio with SDL's dummy driver, then followed through the ids
// that play returns. The driver is chosen through the environment, which has to be set before
// SdlAudio is constructed. Since mixing runs on a thread of its own, tests that depend on its
// progress poll with soon instead of checking once.
AudioClip tone(const std::string& name, float seconds) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = 22050;
    // A constant level other than zero; 2 seconds make 44100 samples, 0.1 seconds 2205.
    clip.samples = std::vector<int16_t>(size_t(seconds * 22050), 1000);
    return clip;
}

TEST(SdlAudio, VoicesPauseResumeAndStop) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    // Two seconds are long enough that the unlooped effect should not end by itself during the
    // checks.
    const AudioClip music = tone("music", 2), click = tone("click", 2);
    const int loop = audio.play(music, 0.5f, true);
    const int effect = audio.play(click, 1, false);
    ASSERT_GE(loop, 0);
    ASSERT_GE(effect, 0);
    EXPECT_NE(loop, effect);
    EXPECT_TRUE(audio.isPlaying(loop));
    audio.pause(loop);
    EXPECT_FALSE(audio.isPlaying(loop));
    EXPECT_TRUE(audio.isPlaying(effect)) << "pausing one voice leaves the others";
    audio.resume(loop);
    EXPECT_TRUE(audio.isPlaying(loop));
    audio.stop(effect);
    EXPECT_FALSE(audio.isPlaying(effect));
    EXPECT_TRUE(audio.isPlaying(loop));
}

TEST(SdlAudio, AFinishedVoiceNoLongerControlsItsChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    const AudioClip clip = tone("click", 2);
    const int first = audio.play(clip, 1, false);
    audio.stop(first);
    const int second = audio.play(clip, 1, false); // may reuse the same channel
    audio.stop(first);                             // a stale id: must not stop the new sound
    // The old id must also report nothing playing when its channel now carries the second sound.
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_TRUE(audio.isPlaying(second));
}

TEST(SdlAudio, EffectsNeverTakeTheMusicChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    const AudioClip music = tone("music", 2), click = tone("click", 2);
    const int loop = audio.play(music, 1, true);
    for (int i = 0; i < 40; ++i)
        audio.play(click, 1, false); // more effects than channels
    EXPECT_TRUE(audio.isPlaying(loop));
}

// Polls for up to two seconds; the audio thread runs at its own pace.
template <typename Condition> bool soon(Condition condition) {
    // 200 rounds of 10 ms make the two seconds; the loop ends early once the condition holds.
    for (int i = 0; i < 200 && !condition(); ++i)
        SDL_Delay(10);
    return condition();
}

TEST(SdlAudio, TheAudioThreadSleepsThroughSilenceAndEachWayASoundStartsWakesIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    ASSERT_TRUE(audio.isOpen());
    // Waiting for rest first means the next play meets a sleeping thread and really has to wake
    // it.
    ASSERT_TRUE(soon([&] { return audio.resting(); })) << "nothing sounds";
    const AudioClip blip = tone("blip", 0.1f);
    const int effect = audio.play(blip, 1, false);
    // The voice ends only if its samples are consumed, so a thread left asleep would let this time
    // out.
    EXPECT_TRUE(soon([&] { return !audio.isPlaying(effect); })) << "a new sound is mixed to its end";
    ASSERT_TRUE(soon([&] { return audio.resting(); })) << "and the thread sleeps again";

    const AudioClip music = tone("music", 2);
    const int loop = audio.play(music, 1, true);
    audio.pause(loop);
    ASSERT_TRUE(soon([&] { return audio.resting(); })) << "paused music is silence";
    // The voice already exists, so this wakes the thread by another way than play does.
    audio.resume(loop);
    EXPECT_TRUE(soon([&] { return !audio.resting(); })) << "resumed music wakes the thread";
}

TEST(SdlAudio, NoDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SdlAudio audio;
    EXPECT_FALSE(audio.isOpen());
    const int voice = audio.play(tone("click", 0.1f), 1, false);
    EXPECT_EQ(voice, -1);
    // Callers need not check for -1: pause, stop and isPlaying have to accept it.
    audio.pause(voice);
    audio.stop(voice);
    EXPECT_FALSE(audio.isPlaying(voice));
    // The environment belongs to the whole process, so the working driver is put back for tests
    // that run later.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
