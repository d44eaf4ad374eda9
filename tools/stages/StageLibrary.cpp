/*
 * Moves stages between memory and a folder with one text file each. Saving turns a position in the
 * vector into a file name, and loading parses that name back into an address. Loading lists the
 * folder first and then checks and rates the files through Parallel::For, collecting problems as
 * text in each entry, so one bad file doesn't stop the others.
 */
#include "tools/stages/StageLibrary.h"

#include "tools/stages/Parallel.h"
#include "tools/stages/SearchEffort.h"
#include "tools/stages/StageChecker.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Stages {

void StageLibrary::Save(const std::filesystem::path& folder, const std::vector<Candidate>& stages) {
    std::filesystem::create_directories(folder);
    for (int ordinal = 0; ordinal < static_cast<int>(stages.size()); ++ordinal) {
        const auto file = folder / StageAddress::FromOrdinal(ordinal).Name();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << stages[ordinal].Made.ToText();
        // Catches a failed open as well as a failed write, since either leaves the stream in a
        // failed state.
        if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    }
}

std::vector<StageFile> StageLibrary::Load(const std::filesystem::path& folder, int threads) {
    std::error_code error;
    std::filesystem::directory_iterator listing(folder, error);
    if (error) throw std::runtime_error("cannot read the folder " + folder.string() + ": " + error.message());
    std::vector<StageFile> files;
    for (const auto& entry : listing)
        if (entry.is_regular_file()) files.emplace_back().Name = entry.path().filename().string();
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });

    // Each call touches only files[i] and the vector no longer grows, so no lock is needed.
    Parallel::For(static_cast<int>(files.size()), threads, [&](int i) {
        StageFile& file = files[i];
        file.Address = StageAddress::Parse(file.Name);
        // A bad name is only noted: the content is still checked and rated, so Read can be set
        // while Address is empty.
        if (!file.Address) file.Faults.push_back("not a stage name (Mode_level_number)");
        std::ifstream in(folder / file.Name, std::ios::binary);
        if (!in) {
            file.Faults.push_back("cannot be read");
            return;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto checked = StageChecker::Check(text.str());
        file.Faults.insert(file.Faults.end(), checked.Faults.begin(), checked.Faults.end());
        if (!checked.Read) return;
        file.Score = DifficultyRater::Rate(checked.Read->Outline(), checked.Read->Start());
        file.Effort = SearchEffort::Measure(checked.Read->Outline(), checked.Read->Start());
        // Moved last, because the rating and the measuring above still read from it.
        file.Read = std::move(checked.Read);
    });
    return files;
}

} // namespace Stages
