#pragma once

#include "engine/AudioClip.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Engine {

// Every sound of the program, known by name. A sound may be expected before it is made (the
// sounds are made off the frame thread): it is then known but not yet found. Any thread may
// add; a clip once found stays where it is until clear().
class AudioClips {
public:
    static void add(AudioClip clip);
    // A clip of this name is on its way.
    static void expect(const std::string& name);
    // The clip, or null when it is unknown or not made yet.
    static const AudioClip* find(const std::string& name);
    // Made or expected.
    static bool known(const std::string& name);
    static void clear();

private:
    static std::map<std::string, std::optional<AudioClip>>& clips();
    static inline std::mutex _mutex;
};

} // namespace Engine
