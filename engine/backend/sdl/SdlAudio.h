#pragma once

#include "engine/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Engine {

// Sound through SDL2_mixer: every voice is a mixer channel, so effects play over each other;
// looping voices (the music) get channels of their own that effects never take. With no audio
// device the device is silent: play() gives -1 and nothing fails.
class SdlAudio : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return _open; }

    int play(const AudioClip& clip, float volume, bool loop) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;

private:
    struct Chunk {
        std::vector<Uint8> data; // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    using ClipKey = std::tuple<std::string, const void*, size_t>;

    Mix_Chunk* chunkFor(const AudioClip& clip);
    int freeChannel(bool loop);
    // The channel a voice still plays on, or -1 when the voice is over or unknown.
    int channelOf(int voice) const;

    bool _open = false;
    int _frequency = 0;
    Uint16 _format = 0;
    int _channels = 0;
    std::map<ClipKey, Chunk> _chunks;
    std::vector<int> _generation; // per mixer channel: bumped each time a voice starts there
};

} // namespace Engine
