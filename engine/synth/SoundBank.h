#pragma once

#include "engine/AudioClip.h"
#include "engine/Compat.h"

#include <functional>
#include <optional>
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
        std::function<AudioClip(Compat::StopToken)> make;
    };
    // Every clip of the game: the effects, then the music.
    static std::vector<Recipe> recipes();
    // The recipe's clip; nothing, logged, when it cannot be made: one sound missing is silence
    // where it would play, not a reason to stop the game.
    static std::optional<AudioClip> tryMake(const Recipe& recipe, Compat::StopToken stop = {});

    static std::vector<AudioClip> makeGameClips();
    static std::vector<AudioClip> makeEffects();
    static AudioClip makeMusic(Compat::StopToken stop = {});
};

} // namespace Engine
