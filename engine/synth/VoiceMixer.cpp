/*
 * Keeps a fixed table of voices and sums the sounding ones into 16-bit stereo. play() fills a slot
 * and returns a number made of the slot's index and its generation; the other controls turn that
 * number back into a slot through voiceOf(), which rejects outdated ones. A slot is free exactly
 * when its samples are empty, so stop() and the end of a one-shot both release it by clearing
 * them.
 */
#include "engine/synth/VoiceMixer.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

constexpr int kVoices = 24;
constexpr int kLoopVoices = 2; // voices 0 and 1
constexpr int kVoiceBits = 8;
// The index takes the low 8 bits and the generation the 22 above, so a voice number is never
// negative and -1 stays free to mean failure. Slot 3 at generation 5 gives 5 * 256 + 3 = 1283.
constexpr int kGenerationMask = (1 << (30 - kVoiceBits)) - 1;

} // namespace

VoiceMixer::VoiceMixer(int outputRate) : _outputRate(outputRate), _voices(kVoices) {}

bool VoiceMixer::playable(const AudioClip& clip) {
    if (clip.samples.empty() || clip.sampleRate <= 0) return false;
    if (clip.channels == 1 || clip.channels == 2) return true;
    Log::error("cannot play \"" + clip.name + "\": " + std::to_string(clip.channels) + " channels");
    return false;
}

// A loop that finds both of its slots taken falls through to the effect slots, while an effect
// never gets slot 0 or 1. Paused voices still hold samples, so they count as busy and can be
// replaced.
int VoiceMixer::freeVoice(bool loop) {
    if (loop)
        for (int v = 0; v < kLoopVoices; ++v)
            if (_voices[size_t(v)].samples.empty()) return v;
    int oldest = kLoopVoices;
    for (int v = kLoopVoices; v < kVoices; ++v) {
        if (_voices[size_t(v)].samples.empty()) return v;
        if (_voices[size_t(v)].started < _voices[size_t(oldest)].started) oldest = v;
    }
    // Every effect voice is busy: the oldest effect makes way.
    return oldest;
}

int VoiceMixer::play(const AudioClip& clip, float volume, bool loop) {
    if (!playable(clip)) return -1;
    const int index = freeVoice(loop);
    Voice& v = _voices[size_t(index)];
    // The new value is built in full before it is assigned, so v.generation on the right is still
    // the previous one.
    v = Voice{.samples = clip.samples,
              .rate = clip.sampleRate,
              .channels = clip.channels,
              .volume = std::clamp(volume, 0.f, 1.f),
              .loop = loop,
              .started = ++_starts,
              .generation = (v.generation + 1) & kGenerationMask};
    return v.generation << kVoiceBits | index;
}

VoiceMixer::Voice* VoiceMixer::voiceOf(int voice) {
    return const_cast<Voice*>(std::as_const(*this).voiceOf(voice));
}

const VoiceMixer::Voice* VoiceMixer::voiceOf(int voice) const {
    if (voice < 0) return nullptr;
    const int index = voice & ((1 << kVoiceBits) - 1);
    if (index >= kVoices) return nullptr;
    const Voice& v = _voices[size_t(index)];
    return !v.samples.empty() && v.generation == voice >> kVoiceBits ? &v : nullptr;
}

void VoiceMixer::pause(int voice) {
    if (Voice* v = voiceOf(voice)) v->paused = true;
}

void VoiceMixer::resume(int voice) {
    if (Voice* v = voiceOf(voice)) v->paused = false;
}

void VoiceMixer::stop(int voice) {
    // Only the samples go: the generation must survive for the next play() to count on from it.
    if (Voice* v = voiceOf(voice)) v->samples = {};
}

void VoiceMixer::setVolume(int voice, float volume) {
    if (Voice* v = voiceOf(voice)) v->volume = std::clamp(volume, 0.f, 1.f);
}

bool VoiceMixer::isPlaying(int voice) const {
    const Voice* v = voiceOf(voice);
    return v && !v->paused;
}

bool VoiceMixer::add(Voice& v, float* mix, int frames) const {
    const size_t length = v.frames();
    const size_t channels = size_t(v.channels);
    const int16_t* data = v.samples.data();
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output advances 0.5 each time.
    // The position stays in the voice, so the next call carries on from there.
    const double step = double(v.rate) / double(_outputRate);
    for (int f = 0; f < frames; ++f) {
        if (v.position >= double(length)) {
            if (!v.loop) return false;
            // The remainder keeps the fraction past the end, so the loop's timing does not drift.
            v.position = std::fmod(v.position, double(length));
        }
        // Between two frames of the clip, the line between them; a loop's last frame leads
        // into its first. A mono clip sounds the same on both sides.
        const size_t i = size_t(v.position);
        const size_t next = i + 1 < length ? i + 1 : (v.loop ? 0 : i);
        const float t = float(v.position - double(i));
        const int16_t* here = data + i * channels;
        const int16_t* there = data + next * channels;
        // Zero for mono, which also selects reusing the left value below.
        const size_t right = channels - 1;
        const float left = float(here[0]) + float(there[0] - here[0]) * t;
        mix[2 * f] += left * v.volume;
        mix[2 * f + 1] +=
            (right ? float(here[right]) + float(there[right] - here[right]) * t : left) * v.volume;
        v.position += step;
    }
    return true;
}

bool VoiceMixer::sounding() const {
    return std::any_of(_voices.begin(), _voices.end(), sounds);
}

void VoiceMixer::mix(int16_t* out, int frames) {
    if (!sounding()) {
        // Silence, most of the time on a still screen: not rounded sample by sample.
        std::fill_n(out, size_t(frames) * 2, int16_t(0));
        return;
    }
    _mix.assign(size_t(frames) * 2, 0.f);
    for (Voice& v : _voices)
        if (sounds(v) && !add(v, _mix.data(), frames)) v.samples = {};
    // Rounded half away from zero, inline rather than a call into the maths library per sample.
    for (size_t i = 0; i < _mix.size(); ++i) {
        // Summed voices can exceed 16 bits, so the clamp must come before the conversion.
        const float sample = std::clamp(_mix[i], -32768.f, 32767.f);
        out[i] = int16_t(sample < 0 ? sample - 0.5f : sample + 0.5f);
    }
}

} // namespace Engine
