#pragma once

#include "engine/synth/Envelope.h"
#include "engine/synth/Wave.h"

namespace Engine {

// One note: when it starts, how long it is held, its pitch, loudness and timbre.
struct Tone {
    float start = 0;
    float held = 0.1f;
    float frequency = 440;
    float volume = 1;
    Wave wave = Wave::Sine;
    Envelope envelope;
};

} // namespace Engine
