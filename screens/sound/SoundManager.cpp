#include "screens/sound/SoundManager.h"

#include "engine/AudioClips.h"
#include "engine/Log.h"
#include "framework/SceneManager.h"
#include "progress/PreferenceHelper.h"
#include "screens/sound/Audio.h"

namespace Screens {

namespace {
constexpr float effectVolume = 1.0f;
constexpr float musicVolume = 0.7f;

std::vector<std::string> gameEffects() {
    using S = C::Audio::Sound;
    std::vector<std::string> names = {S::ButtonClick, S::OpenStage, S::Hint, S::LevelComplete, S::WoW,
                                      S::Excellent,   S::Great,     S::Good, S::Complete};
    names.insert(names.end(), S::DrawLines.begin(), S::DrawLines.end());
    return names;
}
} // namespace

SoundManager::SoundManager() : SoundManager(gameEffects(), {C::Audio::Music::Bg1}) {}

SoundManager::SoundManager(std::vector<std::string> seSounds, std::vector<std::string> bgmSounds)
    : _seSounds(std::move(seSounds)), _bgmSounds(std::move(bgmSounds)) {}

SoundManager::ClipMap SoundManager::buildMap(const std::vector<std::string>& names) {
    ClipMap clips;
    for (const auto& name : names) {
        if (!Engine::AudioClips::known(name))
            Engine::Log::error("sound: no clip named \"" + name + "\"");
        else if (!clips.emplace(name, nullptr).second)
            Engine::Log::error("sound: the clip \"" + name + "\" is listed twice");
    }
    return clips;
}

// Looked up when first played, not at set-up: a clip made on request is wanted only then.
const Engine::AudioClip* SoundManager::clipOf(ClipMap& map, const std::string& name) {
    const auto it = map.find(name);
    if (it == map.end()) return nullptr;
    if (!it->second) it->second = Engine::AudioClips::find(name);
    return it->second;
}

void SoundManager::setup() {
    _sourceSE.setVolume(effectVolume);
    _sourceSE.loop = false;
    _sourceBGM.setVolume(musicVolume);
    _sourceBGM.loop = true;
    _dicSE = buildMap(_seSounds);
    _dicBGM = buildMap(_bgmSounds);
}

void SoundManager::PlaySE(const std::string& name) {
    if (!Progress::PreferenceHelper::EnableSound()) return;
    const Engine::AudioClip* clip = clipOf(_dicSE, name);
    if (!clip) return;
    _sourceSE.setVolume(effectVolume);
    _sourceSE.play(*clip);
}

void SoundManager::PlaySEDrawLine(int panelCount) {
    const auto& names = C::Audio::Sound::DrawLines;
    const int count = static_cast<int>(names.size());
    // A count is never negative; the wrap keeps a wrong one inside the list all the same.
    PlaySE(names[((panelCount % count) + count) % count]);
}

void SoundManager::PlayBGM(const std::string& name) {
    if (!Progress::PreferenceHelper::EnableSound()) return;
    if (_dicBGM.count(name) == 0 || name == _bgmName) return;
    _sourceBGM.stop();
    _bgmName = name;
    _bgmStarted = _bgmPaused = false;
    startHeldMusic();
}

void SoundManager::update() {
    if (!_effectsWanted) wantEffects();
    if (!_bgmName.empty() && !_bgmStarted) startHeldMusic();
}

// Clips are made when first looked for. The effects are looked for once the first screen
// shows, so they are ready by its first tap; the music is wanted only when it is played.
void SoundManager::wantEffects() {
    const auto* scenes = Framework::SceneManager::GetInstance();
    if (!scenes || !scenes->Current()) return;
    for (auto& [name, clip] : _dicSE)
        if (!clip) clip = Engine::AudioClips::find(name);
    _effectsWanted = true;
}

void SoundManager::startHeldMusic() {
    // Held music that is paused or waits out a switched-off sound starts on its resume.
    if (_bgmPaused || !Progress::PreferenceHelper::EnableSound()) return;
    const Engine::AudioClip* clip = clipOf(_dicBGM, _bgmName);
    if (!clip) return;
    _sourceBGM.play(*clip);
    _bgmStarted = true;
}

void SoundManager::StopBGM() {
    _sourceBGM.stop();
    _bgmName.clear();
    _bgmStarted = _bgmPaused = false;
}

void SoundManager::PauseBGM() {
    if (_sourceBGM.isPlaying()) _sourceBGM.pause();
    if (!_bgmName.empty()) _bgmPaused = true;
}

void SoundManager::ResumeBGM() {
    if (!Progress::PreferenceHelper::EnableSound() || _bgmName.empty()) return;
    _bgmPaused = false;
    if (_bgmStarted)
        _sourceBGM.resume();
    else
        startHeldMusic();
}

} // namespace Screens
