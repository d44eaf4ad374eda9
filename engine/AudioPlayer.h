#pragma once

#include "engine/AudioClip.h"

namespace Engine {

// Plays one clip at a time on the platform's sound device: volume, loop, play, pause, resume,
// stop.
class AudioPlayer {
public:
    float volume() const { return _volume; }
    void setVolume(float volume);
    bool loop = false;

    void play(const AudioClip& clip);
    void pause();
    void resume();
    void stop();
    bool isPlaying() const;

private:
    int _voice = -1;
    float _volume = 1;
};

} // namespace Engine
