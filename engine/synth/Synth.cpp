#include "engine/synth/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr int kTableSize = 4096;

// A sine table: oscillators step a phase through it instead of calling sin() per sample.
float sine(float phase) {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[size_t(i)] = std::sin(kTwoPi * float(i) / kTableSize);
        return t;
    }();
    const float pos = phase * kTableSize;
    const int i = int(pos);
    const float frac = pos - float(i);
    return table[size_t(i)] + (table[size_t(i) + 1] - table[size_t(i)]) * frac;
}

float wrap(float phase) {
    return phase - std::floor(phase);
}

// One sample of the wave at a phase in 0..1.
float oscillator(Wave wave, float phase) {
    switch (wave) {
    case Wave::Sine:
        return sine(phase);
    case Wave::Bell: // fundamental with soft upper partials
        return 0.7f * sine(phase) + 0.2f * sine(wrap(phase * 2)) + 0.1f * sine(wrap(phase * 3.01f));
    case Wave::Triangle:
        return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::SoftSquare:
        return 0.6f * sine(phase) + 0.2f * sine(wrap(phase * 3)) + 0.12f * sine(wrap(phase * 5));
    }
    return 0;
}

} // namespace

Synth::Synth(float seconds, int sampleRate, bool loop)
    : _mix(size_t(std::max(0.f, seconds) * float(sampleRate)), 0.f), _sampleRate(sampleRate), _loop(loop) {}

float Synth::noteFrequency(int midiNote) {
    return 440.f * std::pow(2.f, float(midiNote - 69) / 12.f);
}

void Synth::add(const Tone& tone) {
    if (_mix.empty()) return;
    const float rate = float(_sampleRate);
    const long first = std::lround(tone.start * rate);
    const long count = std::lround(tone.envelope.length(tone.held) * rate);
    const float step = tone.frequency / rate;
    float phase = 0;
    const long size = long(_mix.size());
    for (long i = 0; i < count; ++i, phase = wrap(phase + step)) {
        long at = first + i;
        if (_loop)
            at = ((at % size) + size) % size;
        else if (at < 0 || at >= size)
            continue;
        const float t = float(i) / rate;
        _mix[size_t(at)] += tone.volume * tone.envelope.level(t, tone.held) * oscillator(tone.wave, phase);
    }
}

void Synth::chord(Tone tone, const std::vector<int>& midiNotes) {
    for (int note : midiNotes) {
        tone.frequency = noteFrequency(note);
        add(tone);
    }
}

void Synth::arpeggio(Tone tone, const std::vector<int>& midiNotes, float step) {
    for (int note : midiNotes) {
        tone.frequency = noteFrequency(note);
        add(tone);
        tone.start += step;
    }
}

void Synth::echo(float delay, float feedback, int repeats) {
    const long size = long(_mix.size());
    const long offset = std::lround(delay * float(_sampleRate));
    if (size == 0 || offset <= 0) return;
    const std::vector<float> dry = _mix;
    float gain = 1;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        for (long i = 0; i < size; ++i) {
            long at = i + offset * r;
            if (_loop)
                at %= size;
            else if (at >= size)
                break;
            _mix[size_t(at)] += dry[size_t(i)] * gain;
        }
    }
}

AudioClip Synth::clip(const std::string& name, float peak) const {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = _sampleRate;
    clip.channels = 1;
    float loudest = 0;
    for (float s : _mix)
        loudest = std::max(loudest, std::abs(s));
    const float gain = loudest > 0 ? std::clamp(peak, 0.f, 1.f) / loudest : 0.f;
    clip.samples.reserve(_mix.size());
    for (float s : _mix)
        clip.samples.push_back(int16_t(std::lround(s * gain * 32767.f)));
    return clip;
}

} // namespace Engine
