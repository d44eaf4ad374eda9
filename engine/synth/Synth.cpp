#include "engine/synth/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr int kTableSize = 4096;

// A sine table: oscillators step a phase through it instead of calling sin() per sample.
const std::array<float, kTableSize + 1> kSine = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i)
        t[size_t(i)] = std::sin(kTwoPi * float(i) / kTableSize);
    return t;
}();

float sine(float phase) {
    const float pos = phase * kTableSize;
    const int i = int(pos);
    const float frac = pos - float(i);
    return kSine[size_t(i)] + (kSine[size_t(i) + 1] - kSine[size_t(i)]) * frac;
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

// Adds a tone to the mix with its level stepping linearly from breakpoint to breakpoint.
template <typename Oscillator>
void render(std::vector<float>& mix, bool loop, long start, float rate, const Tone& tone,
            Oscillator oscillate) {
    const long size = long(mix.size());
    const auto points = breakpoints(tone.envelope, tone.held);
    long at = loop ? ((start % size) + size) % size : start;
    float phase = 0;
    const float step = tone.frequency / rate;
    for (size_t p = 0; p + 1 < points.size(); ++p) {
        const long first = std::lround(points[p].first * rate),
                   last = std::lround(points[p + 1].first * rate);
        if (last <= first) continue;
        float level = points[p].second * tone.volume;
        const float slope = (points[p + 1].second - points[p].second) * tone.volume / float(last - first);
        for (long i = first; i < last; ++i, ++at, level += slope) {
            if (at >= size) {
                if (!loop) return;
                at -= size;
            }
            if (at >= 0) mix[size_t(at)] += level * oscillate(phase);
            phase += step;
            if (phase >= 1) phase -= 1;
        }
    }
}

} // namespace

void Synth::add(const Tone& tone) {
    if (_mix.empty()) return;
    const long start = std::lround(tone.start * float(_sampleRate));
    const float rate = float(_sampleRate);
    switch (tone.wave) {
    case Wave::Sine:
        return render(_mix, _loop, start, rate, tone, [](float p) { return oscillator(Wave::Sine, p); });
    case Wave::Bell:
        return render(_mix, _loop, start, rate, tone, [](float p) { return oscillator(Wave::Bell, p); });
    case Wave::Triangle:
        return render(_mix, _loop, start, rate, tone, [](float p) { return oscillator(Wave::Triangle, p); });
    case Wave::SoftSquare:
        return render(_mix, _loop, start, rate, tone,
                      [](float p) { return oscillator(Wave::SoftSquare, p); });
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
    const float gain = loudest > 0 ? std::clamp(peak, 0.f, 1.f) / loudest : 0.f;
    clip.samples.reserve(_mix.size());
    for (float s : _mix)
        clip.samples.push_back(int16_t(std::lround(s * gain * 32767.f)));
    return clip;
}

} // namespace Engine
