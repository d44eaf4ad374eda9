#include "engine/AudioClips.h"

namespace Engine {

std::map<std::string, AudioClip>& AudioClips::clips() {
    static std::map<std::string, AudioClip> all;
    return all;
}

void AudioClips::add(AudioClip clip) {
    auto name = clip.name;
    clips()[name] = std::move(clip);
}

const AudioClip* AudioClips::find(const std::string& name) {
    auto it = clips().find(name);
    return it == clips().end() ? nullptr : &it->second;
}

void AudioClips::clear() {
    clips().clear();
}

} // namespace Engine
