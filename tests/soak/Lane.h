#pragma once

#include "tests/soak/Figures.h"
#include "tests/soak/ScreenKnowledge.h"
#include "tests/soak/StoredProgress.h"
#include "tests/soak/WatchedRun.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace Soak {

// One player's sequence of sessions on one data folder. Each session is a real run of the
// program under a script, killed (or not) as a random plan says; after it, the stored progress
// is read back with `zorvanta state` and checked: the stores read with no error, no completion
// recorded before is lost, nor one whose last cell came a few frames before a quit, a second game
// started on the folder meanwhile ends with status 3, and the program reached the home screen
// when it started. A session
// that finds a fault keeps its folder; the others are removed.
class Lane {
public:
    struct Options {
        std::filesystem::path program;
        std::filesystem::path resources;
        std::filesystem::path folder; // the lane's own
        unsigned seed = 1;
        int sessions = 1;
        bool keepSessions = false; // every session's folder stays, not only those that found a fault
    };

    explicit Lane(Options options);
    Figures Run();

private:
    void session(int index);
    WatchedRun::KillPlan plan(const std::vector<StageSolution>& stages);
    std::vector<StageSolution> stagesAfter(const StoredProgress& progress) const;
    void check(const std::filesystem::path& run, const WatchedRun::Outcome& outcome,
               const StoredProgress& before, const StoredProgress& after,
               const std::vector<StageSolution>& stages);
    void checkQuickQuit(const std::filesystem::path& run, const WatchedRun::Outcome& outcome,
                        const StoredProgress& after, const std::vector<StageSolution>& stages, int round);
    void checkSecondGame(const std::filesystem::path& run, const WatchedRun::Outcome& outcome);
    void fail(int& counter, const std::filesystem::path& run, const std::string& what);
    void learn(const std::filesystem::path& run);

    Options _options;
    std::mt19937 _random;
    ScreenKnowledge _knowledge;
    Figures _figures;
    double _usualSeconds = 8; // how long a session runs when nothing stops it
    bool _keepRun = false;
    int _setAside = 0; // damaged files kept aside in the data folder so far
};

} // namespace Soak
