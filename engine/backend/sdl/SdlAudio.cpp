#include "engine/backend/sdl/SdlAudio.h"

#include "engine/Log.h"
#include "engine/backend/sdl/SdlAudioThread.h"

namespace Engine {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no audio, playing silence: ") + SDL_GetError());
        return;
    }
    // 16-bit stereo at 44.1 kHz whatever the device is: SDL converts when it must.
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &SdlAudio::fill;
    want.userdata = this;
    // The mixer comes before the device, because fill() uses it without a null check once playback
    // starts.
    _mixer = std::make_unique<VoiceMixer>(kRate);
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device == 0) {
        Log::warning(std::string("no audio device, playing silence: ") + SDL_GetError());
        // The destructor does nothing when the id is zero, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused; fill() is not called until this line.
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudio::~SdlAudio() {
    if (_device == 0) return;
    {
        const std::lock_guard lock(_mixing);
        _closing = true;
    }
    _soundStarts.notify_all();
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->mixInto(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

void SdlAudio::mixInto(int16_t* out, int frames) {
    std::unique_lock lock(_mixing);
    // After a buffer of silence the thread waits for a sound instead of writing more of it (a
    // paused SDL device would go on waking to write silence). The wait lets go of the mixer, so
    // a sound started meanwhile is in the very next buffer, from its first sample.
    if (SdlAudioThread::mayWait() && _lastSilent && !_mixer->sounding()) {
        _resting = true;
        _soundStarts.wait(lock, [this] { return _closing || _mixer->sounding(); });
        _resting = false;
    }
    _lastSilent = !_mixer->sounding();
    _mixer->mix(out, frames);
}

bool SdlAudio::resting() const {
    const std::lock_guard lock(_mixing);
    return _resting;
}

int SdlAudio::play(const AudioClip& clip, float volume, bool loop) {
    if (!isOpen()) return -1;
    int voice = -1;
    {
        const std::lock_guard lock(_mixing);
        voice = _mixer->play(clip, volume, loop);
    }
    _soundStarts.notify_all();
    return voice;
}

void SdlAudio::pause(int voice) {
    if (!isOpen()) return;
    const std::lock_guard lock(_mixing);
    _mixer->pause(voice);
}

void SdlAudio::resume(int voice) {
    if (!isOpen()) return;
    {
        const std::lock_guard lock(_mixing);
        _mixer->resume(voice);
    }
    _soundStarts.notify_all();
}

void SdlAudio::stop(int voice) {
    if (!isOpen()) return;
    const std::lock_guard lock(_mixing);
    _mixer->stop(voice);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (!isOpen()) return;
    const std::lock_guard lock(_mixing);
    _mixer->setVolume(voice, volume);
}

bool SdlAudio::isPlaying(int voice) const {
    if (!isOpen()) return false;
    const std::lock_guard lock(_mixing);
    return _mixer->isPlaying(voice);
}

} // namespace Engine
