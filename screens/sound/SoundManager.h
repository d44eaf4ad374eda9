#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioPlayer.h"
#include "framework/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace Screens {

// Plays the short effects and the looping background music by name, honouring the player's
// sound setting, which is read at every call.
class SoundManager : public Framework::Singleton<SoundManager> {
public:
    // The names of the clips it may play, looked up among the program's clips at set-up; by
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

private:
    using ClipMap = std::map<std::string, const Engine::AudioClip*>;
    static ClipMap buildMap(const std::vector<std::string>& names);

    std::vector<std::string> _seSounds;
    std::vector<std::string> _bgmSounds;
    ClipMap _dicSE;
    ClipMap _dicBGM;
    Engine::AudioPlayer _sourceSE;
    Engine::AudioPlayer _sourceBGM;
    const Engine::AudioClip* _bgmClip = nullptr;
};

} // namespace Screens
