/*
 * Stands in for a sound device by logging calls instead of making sound. play() adds a voice and
 * returns its index, and the other calls use that index to find the clip's name and playing flag.
 * Voices are not removed here, so an index stays valid. No time passes for a voice: its flag
 * changes only through these calls.
 */
#include "engine/backend/headless/HeadlessBackend.h"

namespace Engine {

int RecordingAudioDevice::play(const AudioClip& clip, float volume, bool loop) {
    _voices.push_back({clip.name, true});
    const int voice = static_cast<int>(_voices.size()) - 1;
    calls.push_back({"play", clip.name, volume, loop, voice});
    return voice;
}

void RecordingAudioDevice::record(const std::string& action, int voice, float volume) {
    // An unknown voice, -1 included, leaves no entry in the log.
    if (voice < 0 || voice >= static_cast<int>(_voices.size())) return;
    calls.push_back({action, _voices[static_cast<size_t>(voice)].clip, volume, false, voice});
}

void RecordingAudioDevice::setPlaying(const std::string& action, int voice, bool playing) {
    record(action, voice);
    // record() skips a bad index without telling, so the range is checked again before the write.
    if (voice >= 0 && voice < static_cast<int>(_voices.size()))
        _voices[static_cast<size_t>(voice)].playing = playing;
}

void RecordingAudioDevice::pause(int voice) {
    setPlaying("pause", voice, false);
}
void RecordingAudioDevice::resume(int voice) {
    setPlaying("resume", voice, true);
}
void RecordingAudioDevice::stop(int voice) {
    setPlaying("stop", voice, false);
}

void RecordingAudioDevice::setVolume(int voice, float volume) {
    record("volume", voice, volume);
}

bool RecordingAudioDevice::isPlaying(int voice) const {
    return voice >= 0 && voice < static_cast<int>(_voices.size()) &&
           _voices[static_cast<size_t>(voice)].playing;
}

std::vector<std::string> RecordingAudioDevice::played() const {
    std::vector<std::string> names;
    for (const auto& c : calls)
        if (c.action == "play") names.push_back(c.clip);
    return names;
}

} // namespace Engine
