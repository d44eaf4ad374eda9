#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioPlayer.h"
#include "framework/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace Screens {

// Plays the short effects and the looping background music by name, honouring the player's
// sound setting, which is read at every call. The clips are made off the frame thread when first
// wanted (the effects once the first screen shows): an effect asked for before its clip is made
// is skipped (late it would be wrong), music waits and starts as soon as its clip is there.
class SoundManager : public Framework::Singleton<SoundManager> {
public:
    // The names of the clips it may play, checked against the program's clips at set-up; by
    // default every effect and the music of the game.
    SoundManager();
    SoundManager(std::vector<std::string> seSounds, std::vector<std::string> bgmSounds);

    // Once, on top of any effect still sounding; an unknown name or sound off plays nothing.
    void PlaySE(const std::string& name);
    // The draw-line effect for a line covering panelCount cells, wrapping after twelve.
    void PlaySEDrawLine(int panelCount);

    // Starts the music unless it already holds that clip (then it keeps playing, or stays paused).
    void PlayBGM(const std::string& name);
    void StopBGM();
    void PauseBGM();
    // Starts the held music again, only while sound is on.
    void ResumeBGM();

protected:
    void setup() override;
    void update() override;

private:
    // Name to clip; null until the clip is made.
    using ClipMap = std::map<std::string, const Engine::AudioClip*>;
    static ClipMap buildMap(const std::vector<std::string>& names);
    // The clip under name once made; null when it is not, or not in the map.
    static const Engine::AudioClip* clipOf(ClipMap& map, const std::string& name);
    void startHeldMusic();
    void wantEffects();

    std::vector<std::string> _seSounds;
    std::vector<std::string> _bgmSounds;
    ClipMap _dicSE;
    ClipMap _dicBGM;
    Engine::AudioPlayer _sourceSE;
    Engine::AudioPlayer _sourceBGM;
    // The music the player holds, and whether it has started (it waits while its clip is being
    // made) and is paused.
    std::string _bgmName;
    bool _bgmStarted = false;
    bool _bgmPaused = false;
    bool _effectsWanted = false;
};

} // namespace Screens
