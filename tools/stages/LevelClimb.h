#pragma once

#include <vector>

namespace Stages {

// How one level's stages climb, played in order, on both difficulty measures.
class LevelClimb {
public:
    struct Measured {
        double Difficulty = 0; // the rater's score
        double Noise = 0;      // the rater's own uncertainty about it
        double Effort = 0;     // the plain search's effort
    };
    // A stage easier than the stages just before it.
    struct Drop {
        int Number = 0;    // 1..count
        double Below = 0;  // how far under the median of the stages before it, in rater noise
        double Median = 0; // that median
    };

    // The stages just before a stage whose median it is held against.
    static constexpr int Window = 10;
    // The figures a shipped level must meet.
    static constexpr double LeastRaterRho = 0.8;
    static constexpr double LeastEffortRho = 0.8;

    // `stages` in play order.
    explicit LevelClimb(const std::vector<Measured>& stages);

    double RaterRho() const { return _raterRho; }
    double EffortRho() const { return _effortRho; }
    // Every stage under the median of the Window before it, worst first; a drop within the
    // rater's noise (Below <= 1) counts as no drop.
    const std::vector<Drop>& Drops() const { return _drops; }
    int DropsBeyondNoise() const;

    // Spearman's rank correlation of the values with their position (ties share a rank);
    // 0 for fewer than two values or constant ones.
    static double Rho(const std::vector<double>& values);

private:
    double _raterRho = 0, _effortRho = 0;
    std::vector<Drop> _drops;
};

} // namespace Stages
