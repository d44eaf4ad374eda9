#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Soak {

// One run of the program, watched through the files it writes, and killed with SIGKILL when its
// kill plan says: at a time, right after it records a completion, or while it writes a store.
class WatchedRun {
public:
    struct KillPlan {
        enum class Kind { None, AtTime, AfterCompletion, DuringWrite };
        Kind kind = Kind::None;
        double seconds = 0; // AtTime: since the start
        int write = 1;      // DuringWrite: the n-th temporary file the program opens
        // AfterCompletion: whether a marker report shows the stage about to be solved in play;
        // only such a marker arms the kill, so the store write that follows is the completion's.
        std::function<bool(const std::filesystem::path& marker)> armsOn;
    };

    struct Outcome {
        bool killed = false;
        bool hung = false; // still running at the time limit (then killed too)
        int exitCode = -1; // when it ended by itself
        double seconds = 0;
        // AfterCompletion: the marker state file ("solve1.json") written just before the completion
        // whose store write the kill followed.
        std::string completionMarker;
        // A temporary file was left beside a store: the kill landed inside a write.
        bool leftTemporary = false;
        // The second game, when one was started: its exit code and errors, and whether the first
        // still ran when it ended.
        bool secondGameStarted = false;
        int secondGameExitCode = -1;
        std::string secondGameErrors;
        bool secondGameMetTheFirst = false;
    };

    // Runs program with args, its output in runFolder/out.txt and err.txt. The marker state files
    // that precede a completion are named "solve*.json" in runFolder; the stores live in dataFolder.
    // With secondGameArgs, a second program is run with them to its end once the first has
    // written "home.json" (its output in second-out.txt and second-err.txt).
    static Outcome Run(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::filesystem::path& runFolder, const std::filesystem::path& dataFolder,
                       const KillPlan& plan, double timeLimit,
                       const std::vector<std::string>& secondGameArgs = {});
};

} // namespace Soak
