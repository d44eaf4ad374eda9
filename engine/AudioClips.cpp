#include "engine/AudioClips.h"

namespace Engine {

std::map<std::string, std::optional<AudioClip>>& AudioClips::clips() {
    static std::map<std::string, std::optional<AudioClip>> all;
    return all;
}

void AudioClips::add(AudioClip clip) {
    std::lock_guard lock(_mutex);
    auto name = clip.name;
    clips()[name] = std::move(clip);
}

void AudioClips::expect(const std::string& name) {
    std::lock_guard lock(_mutex);
    clips().try_emplace(name);
}

const AudioClip* AudioClips::find(const std::string& name) {
    std::lock_guard lock(_mutex);
    auto it = clips().find(name);
    return it == clips().end() || !it->second ? nullptr : &*it->second;
}

bool AudioClips::known(const std::string& name) {
    std::lock_guard lock(_mutex);
    return clips().count(name) > 0;
}

void AudioClips::clear() {
    std::lock_guard lock(_mutex);
    clips().clear();
}

} // namespace Engine
