#pragma once

#include "engine/AudioDevice.h"
#include "engine/synth/VoiceMixer.h"

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Engine {

// Sound through SDL's audio device, mixed by a VoiceMixer on SDL's audio thread. The game's
// sounds are made in memory, so a sound-file library (and the dozens of decoders it loads at
// every start) has nothing to do here. With no audio device the device is silent: play() gives
// -1 and nothing fails. While nothing sounds, SDL's audio thread sleeps until a sound starts.
class SdlAudio : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return _device != 0; }

    int play(const AudioClip& clip, float volume, bool loop) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    // Whether the audio thread sleeps, waiting for a sound.
    bool resting() const;

private:
    static void SDLCALL fill(void* self, Uint8* stream, int bytes);
    void mixInto(int16_t* out, int frames);

    SDL_AudioDeviceID _device = 0;
    std::unique_ptr<VoiceMixer> _mixer;
    // Guards the mixer and the flags below; the audio thread waits on _soundStarts.
    mutable std::mutex _mixing;
    std::condition_variable _soundStarts;
    bool _lastSilent = false;
    bool _resting = false;
    bool _closing = false;
};

} // namespace Engine
