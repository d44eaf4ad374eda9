#include "engine/synth/SoundBaker.h"

#include "engine/AudioClips.h"
#include "engine/Log.h"

#include <exception>

namespace Engine {

SoundBaker::SoundBaker(std::vector<SoundBank::Recipe> recipes) : _recipes(std::move(recipes)) {
    for (const auto& recipe : _recipes)
        AudioClips::expect(recipe.name);
}

SoundBaker::~SoundBaker() {
    _thread.request_stop();
    finish();
}

void SoundBaker::start() {
    if (!_thread.joinable()) _thread = std::jthread([this](std::stop_token stop) { bake(stop); });
}

void SoundBaker::finish() {
    if (_thread.joinable()) _thread.join();
}

void SoundBaker::bake(std::stop_token stop) {
    for (const auto& recipe : _recipes) {
        try {
            AudioClip clip = recipe.make(stop);
            if (stop.stop_requested()) return;
            AudioClips::add(std::move(clip));
        } catch (const std::exception& e) {
            // One sound missing is silence where it would play, not a reason to stop the game.
            Log::error("cannot make the sound \"" + recipe.name + "\": " + e.what());
        }
    }
}

} // namespace Engine
