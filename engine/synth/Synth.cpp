#include "engine/synth/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Engine {

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;
constexpr int kFractionBits = 32 - kTableBits;

using Cycle = std::array<float, kTableSize + 1>;

// A sine table for building the cycles below.
float sine(float phase) {
    static const Cycle table = [] {
        Cycle t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[size_t(i)] = std::sin(kTwoPi * float(i) / kTableSize);
        return t;
    }();
    // A whole cycle (phase 1) ends on the table's last entry.
    const float pos = phase * kTableSize;
    const int i = std::min(int(pos), kTableSize - 1);
    const float frac = pos - float(i);
    return table[size_t(i)] + (table[size_t(i) + 1] - table[size_t(i)]) * frac;
}

// Phases are never negative, so dropping the whole part is floor().
float wrap(float phase) {
    return phase - float(int(phase));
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

// Every wave repeats with its fundamental, so one cycle of it, sampled, is the whole wave: a
// tone steps through its wave's cycle instead of working out each partial at every sample.
const Cycle& cycleOf(Wave wave) {
    static const std::array<Cycle, 4> cycles = [] {
        std::array<Cycle, 4> all{};
        for (Wave w : {Wave::Sine, Wave::Bell, Wave::Triangle, Wave::SoftSquare})
            for (int i = 0; i <= kTableSize; ++i)
                all[size_t(w)][size_t(i)] = oscillator(w, float(i) / kTableSize);
        return all;
    }();
    return cycles[size_t(wave)];
}

} // namespace

Synth::Synth(float seconds, int sampleRate, bool loop)
    : _mix(size_t(std::max(0.f, seconds) * float(sampleRate)), 0.f), _sampleRate(sampleRate), _loop(loop) {}

float Synth::noteFrequency(int midiNote) {
    return 440.f * std::pow(2.f, float(midiNote - 69) / 12.f);
}

namespace {

// The envelope as straight pieces (attack, decay, hold, release), each a start time and level.
std::vector<std::pair<float, float>> breakpoints(const Envelope& e, float held) {
    std::vector<std::pair<float, float>> points;
    for (float t : {0.f, e.attack, e.attack + e.decay})
        if (t < held) points.emplace_back(t, e.level(t, held));
    points.emplace_back(held, e.level(held - 1e-6f, held));
    points.emplace_back(e.length(held), 0.f);
    return points;
}

// Adds a tone to the mix with its level stepping linearly from breakpoint to breakpoint. The
// phase is a 32-bit fraction of a cycle: it wraps by itself, and its top bits index the cycle.
void render(std::vector<float>& mix, bool loop, long start, float rate, const Tone& tone) {
    const long size = long(mix.size());
    const Cycle& cycle = cycleOf(tone.wave);
    const auto points = breakpoints(tone.envelope, tone.held);
    long at = loop ? ((start % size) + size) % size : start;
    uint32_t phase = 0;
    const auto step = uint32_t(std::llround(double(tone.frequency) / double(rate) * 4294967296.0));
    constexpr float toFraction = 1.f / float(1u << kFractionBits);
    for (size_t p = 0; p + 1 < points.size(); ++p) {
        const long first = std::lround(points[p].first * rate),
                   last = std::lround(points[p + 1].first * rate);
        if (last <= first) continue;
        float level = points[p].second * tone.volume;
        const float slope = (points[p + 1].second - points[p].second) * tone.volume / float(last - first);
        for (long i = first; i < last; ++i, ++at, level += slope, phase += step) {
            if (at >= size) {
                if (!loop) return;
                at -= size;
            }
            if (at < 0) continue;
            const size_t index = phase >> kFractionBits;
            const float frac = float(phase & ((1u << kFractionBits) - 1)) * toFraction;
            mix[size_t(at)] += level * (cycle[index] + (cycle[index + 1] - cycle[index]) * frac);
        }
    }
}

} // namespace

void Synth::add(const Tone& tone) {
    if (_mix.empty()) return;
    render(_mix, _loop, std::lround(tone.start * float(_sampleRate)), float(_sampleRate), tone);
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
    if (size == 0 || offset <= 0 || repeats <= 0) return;
    // In place, from the end back: the samples before the one being changed are still dry. A
    // loop's echoes of its start come from its end, so the end is kept dry first (a fraction of
    // the sound, not a copy of all of it: the music is 40 seconds long).
    const long span = std::min(offset * repeats, size);
    const std::vector<float> dryEnd =
        _loop ? std::vector<float>(_mix.end() - span, _mix.end()) : std::vector<float>{};
    for (long at = size - 1; at >= 0; --at) {
        float gain = 1;
        for (int r = 1; r <= repeats; ++r) {
            gain *= feedback;
            const long from = at - offset * r;
            if (from >= 0)
                _mix[size_t(at)] += _mix[size_t(from)] * gain;
            else if (_loop)
                _mix[size_t(at)] += dryEnd[size_t(((from % size) + size) % size - (size - span))] * gain;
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
    const float gain = loudest > 0 ? std::clamp(peak, 0.f, 1.f) * 32767.f / loudest : 0.f;
    std::vector<int16_t> samples(_mix.size());
    // Rounded half away from zero, as lround() does, without a library call per sample.
    for (size_t i = 0; i < _mix.size(); ++i) {
        const float v = _mix[i] * gain;
        samples[i] = int16_t(v + (v < 0 ? -0.5f : 0.5f));
    }
    clip.samples = std::move(samples);
    return clip;
}

} // namespace Engine
