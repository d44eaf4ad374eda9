#pragma once

#include "engine/AudioClip.h"

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace Engine {

// The game's sounds, synthesised: the effects ("click", "open_stage", "hint", "line_complete",
// "win_01".."win_05", and "draw_panel_01".."draw_panel_12" climbing a major scale) and a
// looping "music" of about forty seconds.
class SoundBank {
public:
    // How to make one clip, to make it later or elsewhere. A long one gives up early when
    // asked to stop (what it returns then is not a whole clip).
    struct Recipe {
        std::string name;
        std::function<AudioClip(std::stop_token)> make;
    };
    // Every clip of the game: the effects, then the music.
    static std::vector<Recipe> recipes();

    static std::vector<AudioClip> makeGameClips();
    static std::vector<AudioClip> makeEffects();
    static AudioClip makeMusic(std::stop_token stop = {});
};

} // namespace Engine
