#pragma once

namespace Engine {

// Attack / decay / sustain / release shape of a note, in seconds and a 0..1 sustain level.
// The release starts when the note's held time ends.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.6f;
    float release = 0.15f;

    float level(float t, float held) const {
        if (t < 0) return 0;
        if (t < held) return rising(t);
        const float r = t - held;
        return r < release ? rising(held) * (1 - r / release) : 0;
    }
    float length(float held) const { return held + release; }

private:
    // The level while the note is held.
    float rising(float t) const {
        if (t < attack) return t / attack;
        if (t < attack + decay) return 1 - (1 - sustain) * (t - attack) / decay;
        return sustain;
    }
};

} // namespace Engine
