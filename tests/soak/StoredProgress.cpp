/*
 * Runs the program's state command through the shell, parses the JSON it prints and flattens it
 * into stage names, the last stage, the hint count and a list of errors. A bad exit status or a
 * malformed report is not thrown but added to that list, and whatever was read before it is kept.
 * The scratch folder must exist beforehand, since the shell redirects both outputs into it.
 */
#include "tests/soak/StoredProgress.h"

#include "engine/Json.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Soak {

namespace {
const char* const modeNames[] = {"Beginner", "Expert", "Professional", "Master"};

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}
} // namespace

StoredProgress StoredProgress::Read(const std::filesystem::path& program,
                                    const std::filesystem::path& resources,
                                    const std::filesystem::path& dataFolder,
                                    const std::filesystem::path& scratch) {
    StoredProgress progress;
    const auto output = scratch / "state.out";
    const std::string command = quoted(program) + " state --data-dir " + quoted(dataFolder) +
                                " --resources " + quoted(resources) + " > " + quoted(output) + " 2> " +
                                quoted(scratch / "state.err");
    // A non-zero status also covers a program the shell could not start. The early return leaves
    // the defaults: stage number 1, no hints, nothing completed.
    if (std::system(command.c_str()) != 0) {
        progress._errors.push_back("zorvanta state failed (see " + (scratch / "state.err").string() + ")");
        return progress;
    }
    std::ifstream in(output);
    try {
        const auto report = Engine::Json::Parse(std::string{std::istreambuf_iterator<char>(in), {}});
        for (const auto& error : report.at("errors"))
            progress._errors.push_back(error.get<std::string>());
        const auto& preferences = report.at("preferences");
        const int mode = preferences.at("LastPlayMode").get<int>();
        progress._lastStageNumber = preferences.at("LastStageNumber").get<int>();
        // The mask keeps the index within the four names, so 4 wraps to Beginner. Mode 1, level 2
        // and stage 7 give Expert_2_7, the same form as the completed names below.
        progress._lastStage = std::string(modeNames[mode & 3]) + "_" +
                              std::to_string(preferences.at("LastLevel").get<int>()) + "_" +
                              std::to_string(progress._lastStageNumber);
        progress._hints = preferences.at("HintCount").get<int>();
        for (const auto& [name, modeReport] : report.at("modes").items())
            for (const auto& level : modeReport.at("levels"))
                for (const auto& stage : level.at("completedStages"))
                    progress._completed.insert(name + "_" + std::to_string(level.at("level").get<int>()) +
                                               "_" + std::to_string(stage.get<int>()));
    } catch (const std::exception& e) {
        progress._errors.push_back(std::string("zorvanta state printed no usable report: ") + e.what());
    }
    return progress;
}

} // namespace Soak
