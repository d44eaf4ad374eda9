#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Soak {

// What `zorvanta state` reports of a data folder: the completed stages, the stage Play opens,
// the hints, and every error the report names (an unreadable store shows there).
class StoredProgress {
public:
    // Runs the program's state command; a run that fails or prints no JSON is an error too.
    static StoredProgress Read(const std::filesystem::path& program, const std::filesystem::path& resources,
                               const std::filesystem::path& dataFolder, const std::filesystem::path& scratch);

    const std::vector<std::string>& Errors() const { return _errors; }
    // Stage names, e.g. Beginner_1_3.
    const std::set<std::string>& Completed() const { return _completed; }
    // The stage the home screen's Play starts.
    const std::string& LastStage() const { return _lastStage; }
    int LastStageNumber() const { return _lastStageNumber; }
    int Hints() const { return _hints; }

private:
    std::vector<std::string> _errors;
    std::set<std::string> _completed;
    std::string _lastStage;
    int _lastStageNumber = 1;
    int _hints = 0;
};

} // namespace Soak
