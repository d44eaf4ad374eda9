#pragma once

#include "core/stagemaker/Candidate.h"
#include "core/stagemaker/DifficultyRater.h"
#include "core/stagemaker/StageAddress.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Stages {

// One file of a stage folder as read back, rated when it is sound.
struct StageFile {
    std::string Name;
    std::optional<StageAddress> Address; // none when the name is not a stage address
    std::optional<Stage> Read;           // none when the file has faults
    std::vector<std::string> Faults;
    Rating Score;
    double Effort = 0; // SearchEffort's measure
};

// The folder of stage files the game reads: one file per address, named by it, no extension.
class StageLibrary {
public:
    // Writes every stage under its address's name; `stages` is indexed by StageAddress::Ordinal.
    static void Save(const std::filesystem::path& folder, const std::vector<Candidate>& stages);
    // Reads, checks and rates every regular file of the folder, sorted by name. Throws
    // std::runtime_error when the folder cannot be listed.
    static std::vector<StageFile> Load(const std::filesystem::path& folder, int threads);
};

} // namespace Stages
