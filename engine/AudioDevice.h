#pragma once

#include "engine/AudioClip.h"

namespace Engine {

// What the platform offers for sound. Voices are numbered by the device; a voice that cannot be
// opened is -1 and every call on it does nothing (no audio device means silence, not failure).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool isPlaying(int voice) const = 0;
};

} // namespace Engine
