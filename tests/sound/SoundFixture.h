#pragma once

#include "engine/App.h"
#include "engine/AudioClips.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "progress/PreferenceHelper.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Strings = std::vector<std::string>;

// A headless app with a fresh preference store, a tiny silent clip under every sound name of
// the game and the sound manager set up. What was played is read from the recording device.
class SoundFixture : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.f / 30;

    void SetUp() override {
        Engine::Preferences::instance().deleteAll();
        using S = C::Audio::Sound;
        std::vector<std::string> names = {S::ButtonClick, S::OpenStage,        S::Hint,  S::LevelComplete,
                                          S::WoW,         S::Excellent,        S::Great, S::Good,
                                          S::Complete,    C::Audio::Music::Bg1};
        names.insert(names.end(), S::DrawLines.begin(), S::DrawLines.end());
        for (const auto& name : names)
            Engine::AudioClips::add({name, 8000, 1, {0, 0}});
        sound = Engine::Node::create("SoundManager")->addComponent<Screens::SoundManager>();
        step(); // set-up runs in the start step
    }
    void TearDown() override {
        Engine::AudioClips::clear();
        Engine::Preferences::instance().deleteAll();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.frame(frameTime);
    }
    std::vector<std::string> played() const { return backend.sound.played(); }
    // The calls of one action ("play", "pause", "resume", "stop"), in order.
    std::vector<Engine::RecordingAudioDevice::Call> calls(const std::string& action) const {
        std::vector<Engine::RecordingAudioDevice::Call> found;
        for (const auto& call : backend.sound.calls)
            if (call.action == action) found.push_back(call);
        return found;
    }
    static void setSound(bool on) { Progress::PreferenceHelper::SetEnableSound(on); }

    Engine::HeadlessBackend backend;
    Engine::App app{backend};
    Screens::SoundManager* sound = nullptr;
};
