#pragma once

#include "engine/AudioClip.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Mixes clips into interleaved 16-bit stereo at the output's rate, stepping through each clip at
// its own rate. Up to 24 voices sound at once; two are kept for looping sounds (the music), so
// effects play over each other and never cut the music, and when every effect voice is busy the
// oldest effect makes way. A voice is numbered with a generation, so the number of a finished
// voice never controls a newer one. Nothing is locked: the owner keeps mix() and the other
// calls apart.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate);

    // The new voice, or -1 when the clip has nothing to play.
    int play(const AudioClip& clip, float volume, bool loop);
    void pause(int voice);
    void resume(int voice);
    void stop(int voice);
    void setVolume(int voice, float volume);
    bool isPlaying(int voice) const;
    // Whether any voice plays: else mix() writes silence.
    bool sounding() const;

    // Fills `frames` stereo frames (2 samples each) with every voice that plays.
    void mix(int16_t* out, int frames);

private:
    struct Voice {
        AudioSamples samples; // empty: the voice is free
        int rate = 0;
        int channels = 1;
        double position = 0; // in the clip's frames
        float volume = 1;
        bool loop = false;
        bool paused = false;
        uint64_t started = 0;
        int generation = 0;

        size_t frames() const { return samples.size() / size_t(channels); }
    };

    static bool sounds(const Voice& v) { return !v.samples.empty() && !v.paused; }
    static bool playable(const AudioClip& clip);
    int freeVoice(bool loop);
    Voice* voiceOf(int voice);
    const Voice* voiceOf(int voice) const;
    // Adds one voice to the float mix; false once a one-shot has run out.
    bool add(Voice& voice, float* mix, int frames) const;

    int _outputRate;
    std::vector<Voice> _voices;
    std::vector<float> _mix;
    uint64_t _starts = 0;
};

} // namespace Engine
