/*
 * Composes the game's sounds in code: short effects and one long piece of music, built by adding
 * tones to a Synth and taking a clip from it. SoundBank::recipes pairs names with makers and
 * renders nothing itself, so a caller can know the names early and pay for a sound later. Callers
 * then either run a recipe through tryMake, which logs a failure and returns nothing, or use
 * makeEffects and makeGameClips, where a failure reaches the caller as an exception. Only the
 * music heeds the stop token.
 */
#include "engine/synth/SoundBank.h"

#include "engine/Log.h"
#include "engine/synth/Synth.h"

#include <cstdio>
#include <exception>
#include <string>

namespace Engine {

namespace {

constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050; // soft music needs no more, and it builds twice as fast
// Serves as the recipe's name, the clip's name and the test by which makeEffects leaves the music
// out.
constexpr const char* kMusic = "music";

// Pads to two digits: ("win_", 3) gives "win_03". The recipe and the clip both take their name
// from here, so they agree.
std::string numbered(const char* prefix, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d", prefix, n);
    return name;
}

// The start of 0 and the 440 are only initial values: callers set the start where it matters, and
// the pitch comes from a note list or, in drawPanel, from the frequency field.
Tone bell(float held, float release, float volume = 1) {
    return Tone{0, held, 440, volume, Wave::Bell, Envelope{0.004f, 0.08f, 0.55f, release}};
}

AudioClip click() {
    Synth s(0.07f, kEffectRate);
    // The note is let go before its decay ends: at 0.012 s the envelope has fallen to 1 - 0.7 *
    // 0.011 / 0.02 = 0.615, and the release fades from there, not from the sustain level.
    s.add(Tone{0, 0.012f, 1500, 1, Wave::Sine, Envelope{0.001f, 0.02f, 0.3f, 0.04f}});
    s.add(Tone{0, 0.01f, 750, 0.5f, Wave::Triangle, Envelope{0.001f, 0.015f, 0.2f, 0.03f}});
    return s.clip("click", 0.7f);
}

AudioClip openStage() {
    Synth s(0.6f, kEffectRate);
    s.arpeggio(bell(0.07f, 0.3f), {72, 79, 84}, 0.07f);
    return s.clip("open_stage");
}

AudioClip hint() {
    Synth s(0.7f, kEffectRate);
    Tone t = bell(0.04f, 0.3f, 0.8f);
    s.arpeggio(t, {88, 91, 95, 100}, 0.055f);
    s.echo(0.12f, 0.3f, 2);
    return s.clip("hint", 0.7f);
}

AudioClip lineComplete() {
    Synth s(1.0f, kEffectRate);
    s.arpeggio(bell(0.05f, 0.2f, 0.7f), {72, 76, 79}, 0.05f);
    Tone chord = bell(0.25f, 0.55f, 0.5f);
    // Three notes at steps of 0.05 s fill the first 0.15 s, so the chord falls where a fourth
    // would. It fades out at 0.15 + 0.25 + 0.55 = 0.95 s, inside the one second asked for.
    chord.start = 0.15f;
    s.chord(chord, {72, 76, 79, 84});
    return s.clip("line_complete");
}

// Five short fanfares, each a different rising phrase landing on a bright chord.
AudioClip win(int n) {
    static const std::vector<std::vector<int>> phrases = {{72, 76, 79, 84},
                                                          {67, 72, 76, 79, 84},
                                                          {79, 81, 84, 88},
                                                          {72, 74, 76, 79, 84, 88},
                                                          {84, 79, 76, 79, 84}};
    // n runs from 1 to 5 and is not checked here; the loop in recipes must match the number of
    // phrases.
    const auto& phrase = phrases[size_t(n - 1)];
    const float step = 0.09f;
    Synth s(1.6f, kEffectRate);
    s.arpeggio(bell(0.07f, 0.25f, 0.7f), phrase, step);
    Tone chord = bell(0.35f, 0.7f, 0.45f);
    // The chord takes the step after the phrase. The longest phrase, six notes, puts it at 0.54 s
    // and its end at 0.54 + 0.35 + 0.7 = 1.59 s, just within the 1.6 s above; a seventh note would
    // need a longer Synth.
    chord.start = step * float(phrase.size());
    s.chord(chord, {72, 76, 79, 84});
    s.add(Tone{chord.start, 0.35f, Synth::noteFrequency(48), 0.5f, Wave::Sine,
               Envelope{0.01f, 0.2f, 0.6f, 0.6f}});
    s.echo(0.18f, 0.25f, 2);
    return s.clip(numbered("win_", n));
}

// The twelve drawing notes climb the C major scale from C5.
AudioClip drawPanel(int n) {
    static const int scale[] = {72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91};
    Synth s(0.3f, kEffectRate);
    Tone t = bell(0.05f, 0.2f);
    // n must be 1 to 12, the range recipes uses, as the table is read without a check.
    t.frequency = Synth::noteFrequency(scale[n - 1]);
    s.add(t);
    return s.clip(numbered("draw_panel_", n), 0.7f);
}

// Bars and beats count from 0, and beat may be a fraction; beats is the note's length.
struct MelodyNote {
    int bar;
    float beat;
    int note;
    float beats;
};

} // namespace

// An effect takes a millisecond or two: it is never worth stopping half-way.
template <typename Make> SoundBank::Recipe effect(std::string name, Make make) {
    // The token is accepted and ignored so that effects fit the same signature as makeMusic. The
    // maker is copied into the lambda, so the recipe outlives this call.
    return {std::move(name), [make](Compat::StopToken) { return make(); }};
}

std::vector<SoundBank::Recipe> SoundBank::recipes() {
    std::vector<Recipe> all = {effect("click", click), effect("open_stage", openStage), effect("hint", hint),
                               effect("line_complete", lineComplete)};
    for (int n = 1; n <= 12; ++n)
        all.push_back(effect(numbered("draw_panel_", n), [n] { return drawPanel(n); }));
    for (int n = 1; n <= 5; ++n)
        all.push_back(effect(numbered("win_", n), [n] { return win(n); }));
    all.push_back({kMusic, makeMusic});
    return all;
}

std::optional<AudioClip> SoundBank::tryMake(const Recipe& recipe, Compat::StopToken stop) {
    try {
        // A music maker that was stopped returns an empty clip, not nullopt, so a caller that
        // passes a token has to check it before using the result.
        return recipe.make(stop);
    } catch (const std::exception& e) {
        Log::error("cannot make the sound \"" + recipe.name + "\": " + e.what());
        return std::nullopt;
    }
}

std::vector<AudioClip> SoundBank::makeEffects() {
    std::vector<AudioClip> clips;
    for (const Recipe& recipe : recipes())
        if (recipe.name != kMusic) clips.push_back(recipe.make({}));
    return clips;
}

// Sixteen bars at 96 beats a minute: soft pad chords, a bass, bell arpeggios and a melody that
// leads back into its own start.
AudioClip SoundBank::makeMusic(Compat::StopToken stop) {
    // A beat is 0.625 s and a bar 2.5 s, so the sixteen bars last 40 s.
    constexpr float beat = 60.f / 96.f, bar = beat * 4;
    struct Chord {
        int root;
        std::vector<int> notes;
    };
    const Chord C{36, {60, 64, 67}}, G{43, {55, 59, 62}}, Am{45, {57, 60, 64}}, F{41, {53, 57, 60}},
        Em{40, {52, 55, 59}};
    const std::vector<Chord> bars = {C, G, Am, F, C, G, Am, F, F, G, Em, Am, F, G, C, C};
    static const std::vector<MelodyNote> melody = {
        {0, 0, 76, 1.5f},   {0, 1.5f, 74, .5f}, {0, 2, 72, 1},    {0, 3, 79, 1},      {1, 0, 74, 2},
        {1, 2, 71, 1},      {1, 3, 74, 1},      {2, 0, 72, 1.5f}, {2, 1.5f, 76, .5f}, {2, 2, 81, 1.5f},
        {2, 3.5f, 79, .5f}, {3, 0, 77, 2},      {3, 2, 76, 1},    {3, 3, 74, 1},      {4, 0, 79, 1},
        {4, 1, 76, 1},      {4, 2, 72, 1},      {4, 3, 76, 1},    {5, 0, 74, 1.5f},   {5, 1.5f, 79, .5f},
        {5, 2, 79, 2},      {6, 0, 81, 1},      {6, 1, 79, 1},    {6, 2, 76, 1},      {6, 3, 72, 1},
        {7, 0, 77, 2},      {7, 2, 72, 2},      {8, 0, 72, 1},    {8, 1, 77, 1},      {8, 2, 81, 2},
        {9, 0, 79, 1.5f},   {9, 1.5f, 77, .5f}, {9, 2, 74, 2},    {10, 0, 76, 1},     {10, 1, 79, 1},
        {10, 2, 83, 1},     {10, 3, 79, 1},     {11, 0, 81, 3},   {11, 3, 76, 1},     {12, 0, 77, 1},
        {12, 1, 76, 1},     {12, 2, 74, 1},     {12, 3, 72, 1},   {13, 0, 74, 2},     {13, 2, 79, 2},
        {14, 0, 76, 4},     {15, 2, 72, 1},     {15, 3, 74, 1}};

    Synth s(bar * float(bars.size()), kMusicRate, true);
    for (size_t i = 0; i < bars.size(); ++i) {
        // Asked once a bar, so a stop waits for one bar's tones at most while this loop runs.
        if (stop.stop_requested()) return {};
        const float start = bar * float(i);
        const Chord& chord = bars[i];
        s.chord(Tone{start, bar, 0, 0.09f, Wave::Sine, Envelope{0.35f, 0.5f, 0.8f, 0.9f}}, chord.notes);
        for (int b : {0, 2}) {
            // The root on the first beat and the fifth above it, seven semitones up, on the third:
            // 36 then 43 for C. With its release a note lasts 0.75 + 0.35 = 1.1 s, which ends
            // before the next one 1.25 s later.
            const int note = b == 0 ? chord.root : chord.root + 7;
            s.add(Tone{start + beat * float(b), beat * 1.2f, Synth::noteFrequency(note), 0.32f, Wave::Sine,
                       Envelope{0.01f, 0.3f, 0.6f, 0.35f}});
        }
        Tone pluck = bell(0.06f, 0.35f, 0.07f);
        pluck.start = start;
        // The chord an octave up, played low, middle, high, middle: 72, 76, 79, 76 for C. Run
        // twice at half a beat a note, it fills the four beats of the bar. A chord needs at least
        // three notes for these indexes.
        const std::vector<int> up = {chord.notes[0] + 12, chord.notes[1] + 12, chord.notes[2] + 12,
                                     chord.notes[1] + 12};
        s.arpeggio(pluck, {up[0], up[1], up[2], up[3], up[0], up[1], up[2], up[3]}, beat / 2);
    }
    // Notes are held for 85% of their written length, so a one-beat note is let go after about
    // 0.53 s and its release softens the join to the next.
    for (const MelodyNote& m : melody)
        s.add(Tone{bar * float(m.bar) + beat * m.beat, beat * m.beats * 0.85f, Synth::noteFrequency(m.note),
                   0.22f, Wave::Bell, Envelope{0.01f, 0.15f, 0.6f, 0.45f}});
    if (stop.stop_requested()) return {};
    s.echo(beat * 0.75f, 0.28f, 3);
    return s.clip(kMusic, 0.7f);
}

std::vector<AudioClip> SoundBank::makeGameClips() {
    std::vector<AudioClip> clips;
    // Calls the makers directly, music included, so one that throws ends the whole batch.
    for (const Recipe& recipe : recipes())
        clips.push_back(recipe.make({}));
    return clips;
}

} // namespace Engine
