#pragma once

#include "engine/AudioClip.h"
#include "engine/synth/Tone.h"

#include <string>
#include <vector>

namespace Engine {

// Builds a sound out of tones on a float mix buffer, then turns it into a clip. A looping
// synth wraps whatever rings past its end around to its start, so the loop has no seam.
class Synth {
public:
    Synth(float seconds, int sampleRate = 44100, bool loop = false);

    // Equal temperament, A4 (MIDI 69) = 440 Hz.
    static float noteFrequency(int midiNote);

    void add(const Tone& tone);
    // The same tone on several MIDI notes at once.
    void chord(Tone tone, const std::vector<int>& midiNotes);
    // Notes one after another, each `step` seconds apart, starting at tone.start.
    void arpeggio(Tone tone, const std::vector<int>& midiNotes, float step);
    // A feedback echo: adds copies delayed by `delay` seconds, each `feedback` times quieter.
    void echo(float delay, float feedback, int repeats = 3);

    float seconds() const { return float(_mix.size()) / float(_sampleRate); }
    // 16-bit mono clip scaled so its loudest sample reaches `peak` (0..1).
    AudioClip clip(const std::string& name, float peak = 0.8f) const;

private:
    std::vector<float> _mix;
    int _sampleRate;
    bool _loop;
};

} // namespace Engine
