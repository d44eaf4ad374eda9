#pragma once

#include "core/stagemaker/Candidate.h"
#include "core/stagemaker/StageAddress.h"

#include <cstdint>
#include <vector>

namespace Stages {

// Makes the stages of every address from one seed: first a large pool of rated candidates
// (in parallel, each address with its own random stream, so the thread count changes
// nothing), then, address by address in play order, the unused candidate that best fits the
// planned cell count and difficulty; last, each level's stages in order of their rating.
class StageGenerator {
public:
    static constexpr std::uint64_t DefaultSeed = 20250601;

    explicit StageGenerator(std::uint64_t seed = DefaultSeed, int threads = 0);
    // Indexed by StageAddress::Ordinal.
    std::vector<Candidate> Generate() const;

private:
    std::vector<Candidate> pool() const;
    // Puts the stages [from, to) of one level in order of their rating, so the level climbs.
    static void climb(std::vector<Candidate>& stages, size_t from, size_t to);
    static std::vector<Candidate> openers();

    std::uint64_t _seed;
    int _threads;
};

} // namespace Stages
