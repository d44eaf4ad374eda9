#pragma once

#include "engine/AudioClip.h"

#include <map>
#include <string>

namespace Engine {

// Every sound of the program, known by name.
class AudioClips {
public:
    static void add(AudioClip clip);
    static const AudioClip* find(const std::string& name);
    static void clear();

private:
    static std::map<std::string, AudioClip>& clips();
};

} // namespace Engine
