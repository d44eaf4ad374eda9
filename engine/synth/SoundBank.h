#pragma once

#include "engine/AudioClip.h"

#include <vector>

namespace Engine {

// The game's sounds, synthesised: the effects ("click", "open_stage", "hint", "line_complete",
// "win_01".."win_05", and "draw_panel_01".."draw_panel_12" climbing a major scale) and a
// looping "music" of about forty seconds.
class SoundBank {
public:
    static std::vector<AudioClip> makeGameClips();
    static std::vector<AudioClip> makeEffects();
    static AudioClip makeMusic();
};

} // namespace Engine
