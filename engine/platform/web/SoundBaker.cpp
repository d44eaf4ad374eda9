#include "engine/synth/SoundBaker.h"

#include "engine/AudioClips.h"

namespace Engine {

// The browser build has no threads: a clip is made on the frame thread at the first look for it
// (an effect takes a millisecond or two, the music a few tens, once). AudioClips' requests hold
// the maker weakly, so the baker may go first.
struct SoundBaker::Maker {
    std::shared_ptr<const std::vector<SoundBank::Recipe>> recipes;
};

SoundBaker::SoundBaker(std::vector<SoundBank::Recipe> recipes)
    : _maker(std::make_unique<Maker>(
          Maker{std::make_shared<const std::vector<SoundBank::Recipe>>(std::move(recipes))})) {
    for (size_t i = 0; i < _maker->recipes->size(); ++i)
        AudioClips::expect((*_maker->recipes)[i].name, [i, weak = std::weak_ptr(_maker->recipes)] {
            if (const auto recipes = weak.lock())
                if (auto clip = SoundBank::tryMake((*recipes)[i])) AudioClips::add(std::move(*clip));
        });
}

SoundBaker::~SoundBaker() = default;

void SoundBaker::finish() {}

} // namespace Engine
