#pragma once

#include "engine/AudioDevice.h"
#include "engine/synth/VoiceMixer.h"

#include <SDL.h>

#include <memory>

namespace Engine {

// Sound through SDL's audio device, mixed by a VoiceMixer on SDL's audio thread. The game's
// sounds are made in memory, so a sound-file library (and the dozens of decoders it loads at
// every start) has nothing to do here. With no audio device the device is silent: play() gives
// -1 and nothing fails.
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

private:
    static void SDLCALL fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    std::unique_ptr<VoiceMixer> _mixer;
};

} // namespace Engine
