/*
 * Keeps one locked table of sounds in which an entry holds a finished clip, a callback to hurry
 * it, or neither. Adding a clip completes its entry and drops the callback, while looking for an
 * unfinished one fires it.
 */
#include "engine/AudioClips.h"

#include <utility>

namespace Engine {

std::map<std::string, AudioClips::Entry>& AudioClips::clips() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::map<std::string, Entry> all;
    return all;
}

void AudioClips::add(AudioClip clip) {
    std::lock_guard lock(_mutex);
    Entry& entry = clips()[clip.name];
    entry.clip = std::move(clip);
    entry.whenWanted = nullptr;
}

void AudioClips::expect(const std::string& name, std::function<void()> whenWanted) {
    std::lock_guard lock(_mutex);
    Entry& entry = clips()[name];
    // Expecting a clip that is already made changes nothing.
    if (!entry.clip) entry.whenWanted = std::move(whenWanted);
}

const AudioClip* AudioClips::find(const std::string& name) {
    std::function<void()> hurry;
    {
        std::lock_guard lock(_mutex);
        const auto it = clips().find(name);
        if (it == clips().end()) return nullptr;
        if (it->second.clip) return &*it->second.clip;
        // Emptied under the lock, so two threads looking at once cannot both run it.
        hurry = std::exchange(it->second.whenWanted, nullptr);
    }
    // Outside the lock: whoever makes the clip may add it at once.
    if (hurry) hurry();
    return nullptr;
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
