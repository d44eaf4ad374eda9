/*
 * Remembers the number of the last voice it started and passes calls on to the running App's sound
 * device, skipping them while that number is negative.
 */
#include "engine/AudioPlayer.h"

#include "engine/App.h"

namespace Engine {

namespace {
AudioDevice& device() {
    return App::get().backend().audio();
}
} // namespace

void AudioPlayer::setVolume(float volume) {
    _volume = volume;
    if (_voice >= 0) device().setVolume(_voice, volume);
}

void AudioPlayer::play(const AudioClip& clip) {
    // A looping voice would not end by itself once its number is overwritten; without loop, the
    // earlier sound plays on.
    if (_voice >= 0 && loop) device().stop(_voice);
    _voice = device().play(clip, _volume, loop);
}

void AudioPlayer::pause() {
    if (_voice >= 0) device().pause(_voice);
}

void AudioPlayer::resume() {
    if (_voice >= 0) device().resume(_voice);
}

void AudioPlayer::stop() {
    if (_voice >= 0) device().stop(_voice);
    _voice = -1;
}

bool AudioPlayer::isPlaying() const {
    return _voice >= 0 && device().isPlaying(_voice);
}

} // namespace Engine
