#include "tools/stages/LibraryChecker.h"

#include "core/stagemaker/DifficultyCurve.h"
#include "tools/stages/StageStatistics.h"

#include <cstdio>
#include <unordered_map>

namespace Stages {

namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::vector<double> levelDifficulty(const std::vector<double>& difficulty, int mode, int level, int from,
                                    int to) {
    const int first = StageAddress{mode, level, 1}.Ordinal();
    return {difficulty.begin() + first + from, difficulty.begin() + first + to};
}

} // namespace

std::vector<std::string> LibraryChecker::Check(const std::vector<StageFile>& files) {
    std::vector<std::string> faults;
    std::vector<const StageFile*> byOrdinal(StageAddress::Total, nullptr);
    std::unordered_map<std::string, std::string> firstWithKey;
    for (const StageFile& file : files) {
        for (const auto& fault : file.Faults)
            faults.push_back(file.Name + ": " + fault);
        if (file.Address) byOrdinal[file.Address->Ordinal()] = &file;
        if (!file.Read) continue;
        auto [first, fresh] = firstWithKey.emplace(file.Read->Key(), file.Name);
        if (!fresh)
            faults.push_back(file.Name + ": the same stage as " + first->second + ", turned or mirrored");
    }
    for (int ordinal = 0; ordinal < StageAddress::Total; ++ordinal)
        if (!byOrdinal[ordinal]) faults.push_back(StageAddress::FromOrdinal(ordinal).Name() + ": missing");
    // The curve only means something over a complete, sound set.
    if (!faults.empty()) return faults;
    std::vector<double> difficulty(StageAddress::Total);
    for (int ordinal = 0; ordinal < StageAddress::Total; ++ordinal)
        difficulty[ordinal] = byOrdinal[ordinal]->Score.Difficulty;
    return CheckCurve(difficulty);
}

std::vector<std::string> LibraryChecker::CheckCurve(const std::vector<double>& difficulty) {
    std::vector<std::string> faults;
    const int count = StageAddress::StageCount, stretch = DifficultyCurve::Stretch;
    auto median = [&](int mode, int level, int from, int to) {
        return StageStatistics::Median(levelDifficulty(difficulty, mode, level, from, to));
    };
    for (int mode = 0; mode < StageAddress::ModeCount; ++mode) {
        for (int level = 1; level <= StageAddress::LevelCount; ++level) {
            const std::string name = StageAddress{mode, level, 1}.LevelName();
            const double opening = median(mode, level, 0, stretch),
                         closing = median(mode, level, count - stretch, count);
            if (closing <= opening)
                faults.push_back(name + ": the last " + std::to_string(stretch) +
                                 " stages (median difficulty " + number(closing) +
                                 ") are not harder than the first (" + number(opening) + ")");
            if (level == 1) continue;
            const double here = median(mode, level, 0, count), before = median(mode, level - 1, 0, count);
            if (here <= before)
                faults.push_back(name + ": median difficulty " + number(here) + " is not above level " +
                                 std::to_string(level - 1) + "'s " + number(before));
        }
        if (mode == 0) continue;
        const double start = median(mode, 1, 0, stretch), before = median(mode - 1, 1, 0, stretch);
        if (start <= before)
            faults.push_back(StageAddress{mode, 1, 1}.LevelName() + ": opens at median difficulty " +
                             number(start) + ", not above " + StageAddress{mode - 1, 1, 1}.LevelName() +
                             "'s " + number(before));
    }
    return faults;
}

} // namespace Stages
