#include "screens/sound/SoundManager.h"

#include "engine/AudioClips.h"
#include "engine/Log.h"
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
        const Engine::AudioClip* clip = Engine::AudioClips::find(name);
        if (!clip)
            Engine::Log::error("sound: no clip named \"" + name + "\"");
        else if (!clips.emplace(name, clip).second)
            Engine::Log::error("sound: the clip \"" + name + "\" is listed twice");
    }
    return clips;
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
    const auto it = _dicSE.find(name);
    if (it == _dicSE.end()) return;
    _sourceSE.setVolume(effectVolume);
    _sourceSE.play(*it->second);
}

void SoundManager::PlaySEDrawLine(int panelCount) {
    const auto& names = C::Audio::Sound::DrawLines;
    const int count = static_cast<int>(names.size());
    // A count is never negative; the wrap keeps a wrong one inside the list all the same.
    PlaySE(names[((panelCount % count) + count) % count]);
}

void SoundManager::PlayBGM(const std::string& name) {
    if (!Progress::PreferenceHelper::EnableSound()) return;
    const auto it = _dicBGM.find(name);
    if (it == _dicBGM.end() || it->second == _bgmClip) return;
    _sourceBGM.stop();
    _bgmClip = it->second;
    _sourceBGM.play(*_bgmClip);
}

void SoundManager::StopBGM() {
    _sourceBGM.stop();
    _bgmClip = nullptr;
}

void SoundManager::PauseBGM() {
    if (_sourceBGM.isPlaying()) _sourceBGM.pause();
}

void SoundManager::ResumeBGM() {
    if (!Progress::PreferenceHelper::EnableSound() || !_bgmClip) return;
    _sourceBGM.resume();
}

} // namespace Screens
