#pragma once

#include "engine/AudioClip.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Engine {

// Every sound of the program, known by name. A sound may be expected before it is made (the
// sounds are made off the frame thread): it is then known but not yet found, and the first
// look for it may hurry it along. Any thread may add; a clip once found stays where it is
// until clear().
class AudioClips {
public:
    static void add(AudioClip clip);
    // A clip of this name is on its way; `whenWanted`, if given, runs once, on the first look
    // for the clip before it is made.
    static void expect(const std::string& name, std::function<void()> whenWanted = {});
    // The clip, or null when it is unknown or not made yet.
    static const AudioClip* find(const std::string& name);
    // Made or expected.
    static bool known(const std::string& name);
    static void clear();

private:
    struct Entry {
        std::optional<AudioClip> clip;
        std::function<void()> whenWanted;
    };
    static std::map<std::string, Entry>& clips();
    static inline std::mutex _mutex;
};

} // namespace Engine
