/*
 * Plays sound by letting SDL's audio thread pull samples from a mixer through fill(), while the
 * game's calls change that same mixer under the device lock. A zero device id marks the silent
 * state, in which each call returns before it touches the lock or the mixer.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include "engine/Log.h"

namespace Engine {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

// Keeps SDL's audio thread off the mixer for as long as it lives.
class Held {
public:
    explicit Held(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(device); }
    ~Held() { SDL_UnlockAudioDevice(_device); }
    // A copy would unlock the device a second time.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    SDL_AudioDeviceID _device;
};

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
    // Closing ends the callback while the mixer, a member destroyed after this body, still exists.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    // One stereo frame is two 16-bit samples, 4 bytes, so 4096 bytes ask for 1024 frames.
    static_cast<SdlAudio*>(self)->_mixer->mix(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

int SdlAudio::play(const AudioClip& clip, float volume, bool loop) {
    if (!isOpen()) return -1;
    const Held held(_device);
    return _mixer->play(clip, volume, loop);
}

void SdlAudio::pause(int voice) {
    if (!isOpen()) return;
    const Held held(_device);
    _mixer->pause(voice);
}

void SdlAudio::resume(int voice) {
    if (!isOpen()) return;
    const Held held(_device);
    _mixer->resume(voice);
}

void SdlAudio::stop(int voice) {
    if (!isOpen()) return;
    const Held held(_device);
    _mixer->stop(voice);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (!isOpen()) return;
    const Held held(_device);
    _mixer->setVolume(voice, volume);
}

bool SdlAudio::isPlaying(int voice) const {
    if (!isOpen()) return false;
    const Held held(_device);
    return _mixer->isPlaying(voice);
}

} // namespace Engine
