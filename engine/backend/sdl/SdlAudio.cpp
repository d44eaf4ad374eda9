#include "engine/backend/sdl/SdlAudio.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

constexpr int kMixChannels = 24;
constexpr int kLoopChannels = 2; // reserved: channels 0 and 1
constexpr int kChannelBits = 8;
constexpr int kEffectGroup = 1;

int mixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no audio, playing silence: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warning(std::string("no audio device, playing silence: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&_frequency, &_format, &_channels);
    Mix_AllocateChannels(kMixChannels);
    Mix_ReserveChannels(kLoopChannels);
    Mix_GroupChannels(kLoopChannels, kMixChannels - 1, kEffectGroup);
    _generation.assign(kMixChannels, 0);
    _open = true;
}

SdlAudio::~SdlAudio() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : _chunks)
        Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunkFor(const AudioClip& clip) {
    const ClipKey key{clip.name, clip.samples.data(), clip.samples.size()};
    if (const auto found = _chunks.find(key); found != _chunks.end()) return found->second.chunk;
    if (clip.samples.empty() || clip.channels <= 0 || clip.sampleRate <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip.channels), clip.sampleRate, _format,
                          Uint8(_channels), _frequency) < 0) {
        Log::error("cannot convert the sound \"" + clip.name + "\": " + SDL_GetError());
        return nullptr;
    }
    Chunk chunk;
    const size_t bytes = clip.samples.size() * sizeof(int16_t);
    cvt.len = int(bytes);
    chunk.data.resize(bytes * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(chunk.data.data(), clip.samples.data(), bytes);
    cvt.buf = chunk.data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::error("cannot convert the sound \"" + clip.name + "\": " + SDL_GetError());
        return nullptr;
    }
    chunk.data.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    chunk.chunk = Mix_QuickLoad_RAW(chunk.data.data(), Uint32(chunk.data.size()));
    if (!chunk.chunk) return nullptr;
    return _chunks.emplace(key, std::move(chunk)).first->second.chunk;
}

int SdlAudio::freeChannel(bool loop) {
    if (loop)
        for (int c = 0; c < kLoopChannels; ++c)
            if (!Mix_Playing(c)) return c;
    for (int c = kLoopChannels; c < kMixChannels; ++c)
        if (!Mix_Playing(c)) return c;
    // Every effect channel is busy: the oldest effect makes way.
    const int oldest = Mix_GroupOldest(kEffectGroup);
    if (oldest >= 0) Mix_HaltChannel(oldest);
    return oldest;
}

int SdlAudio::play(const AudioClip& clip, float volume, bool loop) {
    if (!_open) return -1;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return -1;
    const int channel = freeChannel(loop);
    if (channel < 0) return -1;
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::warning("cannot play \"" + clip.name + "\": " + Mix_GetError());
        return -1;
    }
    const int generation = (_generation[size_t(channel)] + 1) & ((1 << (30 - kChannelBits)) - 1);
    _generation[size_t(channel)] = generation;
    return generation << kChannelBits | channel;
}

int SdlAudio::channelOf(int voice) const {
    if (!_open || voice < 0) return -1;
    const int channel = voice & ((1 << kChannelBits) - 1);
    if (channel >= kMixChannels || _generation[size_t(channel)] != voice >> kChannelBits) return -1;
    return channel;
}

void SdlAudio::pause(int voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_Pause(c);
}

void SdlAudio::resume(int voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_Resume(c);
}

void SdlAudio::stop(int voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_HaltChannel(c);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (const int c = channelOf(voice); c >= 0) Mix_Volume(c, mixVolume(volume));
}

bool SdlAudio::isPlaying(int voice) const {
    const int c = channelOf(voice);
    return c >= 0 && Mix_Playing(c) && !Mix_Paused(c);
}

} // namespace Engine
