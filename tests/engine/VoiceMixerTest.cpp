// The software mixer under the desktop sound device: clips at their own rates, loops, volumes,
// pauses and the voices effects may take.

#include "engine/synth/VoiceMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Engine;

// Makes a clip with one channel, so each sample is one frame and is heard alike on both sides.
AudioClip ramp(const std::string& name, int rate, std::vector<int16_t> samples) {
    return AudioClip{name, rate, 1, std::move(samples)};
}

// Into a buffer that is not silent to begin with: every sample must be written, silence too.
std::vector<int16_t> mix(VoiceMixer& mixer, int frames) {
    std::vector<int16_t> out(size_t(frames) * 2, int16_t(0x5555));
    mixer.mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, AClipAtHalfTheRateLastsTwiceAsLongAndRunsThroughItsSamples) {
    VoiceMixer mixer(44100);
    const AudioClip clip = ramp("ramp", 22050, {0, 1000, 2000, 3000});
    const int voice = mixer.play(clip, 1, false);
    // 22050 / 44100 moves half a clip frame per output frame. Frame 1 stands at 0.5 and gives 500.
    // Frame 7 stands at 3.5, has no next sample and holds 3000. Frames 8 and 9 are past the end
    // and silent.
    const auto out = mix(mixer, 10);
    // Every output frame is the line between two clip frames, the same on both sides.
    const std::vector<int16_t> left = {0, 500, 1000, 1500, 2000, 2500, 3000, 3000, 0, 0};
    for (size_t f = 0; f < left.size(); ++f) {
        EXPECT_EQ(out[2 * f], left[f]) << f;
        EXPECT_EQ(out[2 * f + 1], left[f]) << f;
    }
    EXPECT_FALSE(mixer.isPlaying(voice)) << "a clip that ran out is over";
}

TEST(VoiceMixer, AStereoClipKeepsItsSidesApart) {
    VoiceMixer mixer(16000);
    mixer.play(AudioClip{"stereo", 8000, 2, {100, -100, 300, -300}}, 1, false);
    EXPECT_EQ(mix(mixer, 3), (std::vector<int16_t>{100, -100, 200, -200, 300, -300}))
        << "each side the line between its own samples";
}

TEST(VoiceMixer, ALoopRunsOnIntoItsStart) {
    VoiceMixer mixer(8000);
    const AudioClip clip = ramp("loop", 8000, {100, 200, 300});
    const int voice = mixer.play(clip, 1, true);
    // Seven frames over three samples wrap twice and end on the first sample of the third pass.
    const auto out = mix(mixer, 7);
    const std::vector<int16_t> left = {100, 200, 300, 100, 200, 300, 100};
    for (size_t f = 0; f < left.size(); ++f)
        EXPECT_EQ(out[2 * f], left[f]) << f;
    EXPECT_TRUE(mixer.isPlaying(voice));
}

TEST(VoiceMixer, VoicesAddAtTheirVolumesAndClipAtFullScale) {
    VoiceMixer mixer(8000);
    const AudioClip loud = ramp("loud", 8000, {30000, 30000}), soft = ramp("soft", 8000, {1000, 1000});
    const int a = mixer.play(soft, 0.5f, false);
    mixer.play(soft, 1, false);
    auto out = mix(mixer, 1);
    // 1000 * 0.5 + 1000 = 1500.
    EXPECT_EQ(out[0], 1500);
    mixer.setVolume(a, 0);
    mixer.play(loud, 1, false);
    mixer.play(loud, 1, false);
    // Two loud voices and the remaining soft one add up to 61000, more than 16 bits can hold, so
    // the sum is held at 32767.
    out = mix(mixer, 1);
    EXPECT_EQ(out[0], 32767) << "loud voices together stop at full scale";
}

TEST(VoiceMixer, APausedVoiceIsSilentAndResumesWhereItWas) {
    VoiceMixer mixer(8000);
    const AudioClip clip = ramp("ramp", 8000, {10, 20, 30, 40});
    const int voice = mixer.play(clip, 1, false);
    mix(mixer, 1);
    mixer.pause(voice);
    // isPlaying is false for a paused voice as well as for a finished one, so it cannot tell the
    // two apart.
    EXPECT_FALSE(mixer.isPlaying(voice));
    EXPECT_EQ(mix(mixer, 2), (std::vector<int16_t>{0, 0, 0, 0}));
    mixer.resume(voice);
    // Only the first sample was used before the pause. The two silent frames did not move the
    // voice on, so the next value is 20 and not 40.
    EXPECT_EQ(mix(mixer, 1)[0], 20);
}

TEST(VoiceMixer, AVoiceOutlivesItsClipAndAStaleNumberControlsNothing) {
    VoiceMixer mixer(8000);
    int first = -1;
    {
        const AudioClip clip = ramp("click", 8000, {500, 500, 500, 500});
        first = mixer.play(clip, 1, false);
    }
    EXPECT_EQ(mix(mixer, 1)[0], 500) << "the voice holds the clip's samples";
    mixer.stop(first);
    const AudioClip clip = ramp("click", 8000, {700, 700});
    const int second = mixer.play(clip, 1, false);
    mixer.stop(first);
    EXPECT_TRUE(mixer.isPlaying(second));
    EXPECT_EQ(mixer.play(AudioClip{"empty", 8000, 1, {}}, 1, false), -1);
}

// Every clip the game ever played stayed in the mixer, copied: the more stages played, the more
// of the line-drawing notes were held. Now only a voice that sounds holds its clip's samples.
TEST(VoiceMixer, AClipsSamplesAreSharedAndLetGoOnceItsVoicesAreDone) {
    VoiceMixer mixer(8000);
    auto samples = std::make_shared<const std::vector<int16_t>>(std::vector<int16_t>{1, 2, 3});
    const std::weak_ptr<const std::vector<int16_t>> held = samples;
    auto clip = std::make_optional(AudioClip{"note", 8000, 1, AudioSamples(std::move(samples))});
    const int ended = mixer.play(*clip, 1, false), stopped = mixer.play(*clip, 1, false);
    clip.reset();
    mix(mixer, 2);
    mixer.stop(stopped);
    EXPECT_FALSE(held.expired()) << "a voice still sounds";
    mix(mixer, 2);
    EXPECT_FALSE(mixer.isPlaying(ended));
    EXPECT_TRUE(held.expired()) << "both voices are done: nothing holds the samples";
}

} // namespace
