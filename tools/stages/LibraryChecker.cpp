/*
 * Turns the stage files into a list of fault lines, which stays empty when nothing is wrong. Check
 * looks at the files first and goes on to CheckCurve only if they gave no fault. CheckCurve then
 * compares medians inside a level, between neighbouring levels and between modes, and leaves the
 * stage-by-stage climb to checkClimb. The measured stages lie in one flat list by ordinal, from
 * which levelStages cuts the part each comparison needs.
 */
#include "tools/stages/LibraryChecker.h"

#include "core/stagemaker/DifficultyCurve.h"
#include "tools/stages/StageStatistics.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace Stages {

namespace {

// The format must take exactly one double; text beyond 31 characters is cut off.
std::string number(double value, const char* format = "%.1f") {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Here from and to are offsets from 0 inside the level, with to left out: 0 and 10 give stages 1
// to 10. This relies on a level's ordinals being consecutive.
std::vector<LevelClimb::Measured> levelStages(const std::vector<LevelClimb::Measured>& stages, int mode,
                                              int level, int from, int to) {
    const int first = StageAddress{mode, level, 1}.Ordinal();
    return {stages.begin() + first + from, stages.begin() + first + to};
}

std::vector<double> difficulties(const std::vector<LevelClimb::Measured>& stages) {
    std::vector<double> out;
    for (const auto& stage : stages)
        out.push_back(stage.Difficulty);
    return out;
}

} // namespace

std::vector<std::string> LibraryChecker::Check(const std::vector<StageFile>& files) {
    std::vector<std::string> faults;
    // Points into files, which outlives it; a slot still null after the loop is a missing stage.
    std::vector<const StageFile*> byOrdinal(StageAddress::Total, nullptr);
    std::unordered_map<std::string, std::string> firstWithKey;
    for (const StageFile& file : files) {
        for (const auto& fault : file.Faults)
            faults.push_back(file.Name + ": " + fault);
        // Filled even when the file has faults, so a broken file is not reported as missing as
        // well.
        if (file.Address) byOrdinal[file.Address->Ordinal()] = &file;
        if (!file.Read) continue;
        // emplace keeps the first name for a key, so a third copy is also reported against the
        // first file.
        auto [first, fresh] = firstWithKey.emplace(file.Read->Key(), file.Name);
        if (!fresh)
            faults.push_back(file.Name + ": the same stage as " + first->second + ", turned or mirrored");
    }
    for (int ordinal = 0; ordinal < StageAddress::Total; ++ordinal)
        if (!byOrdinal[ordinal]) faults.push_back(StageAddress::FromOrdinal(ordinal).Name() + ": missing");
    // The curve only means something over a complete, sound set.
    if (!faults.empty()) return faults;
    std::vector<LevelClimb::Measured> stages(StageAddress::Total);
    for (int ordinal = 0; ordinal < StageAddress::Total; ++ordinal) {
        // Each slot is filled here, since an empty one would have added a fault and returned
        // above.
        const StageFile& file = *byOrdinal[ordinal];
        stages[ordinal] = {file.Score.Difficulty, file.Score.Noise, file.Effort};
    }
    return CheckCurve(stages);
}

// A rho exactly at the limit passes. A level of constant difficulty has rho 0 and fails.
void LibraryChecker::checkClimb(const std::string& level, const std::vector<LevelClimb::Measured>& stages,
                                std::vector<std::string>& faults) {
    const LevelClimb climb(stages);
    if (climb.RaterRho() < LevelClimb::LeastRaterRho)
        faults.push_back(level + ": the rating climbs with rho " + number(climb.RaterRho(), "%.2f") +
                         ", under " + number(LevelClimb::LeastRaterRho, "%.2f"));
    if (climb.EffortRho() < LevelClimb::LeastEffortRho)
        faults.push_back(level + ": the search effort climbs with rho " + number(climb.EffortRho(), "%.2f") +
                         ", under " + number(LevelClimb::LeastEffortRho, "%.2f"));
    for (const LevelClimb::Drop& drop : climb.Drops())
        if (drop.Below > 1)
            faults.push_back(level + "_" + std::to_string(drop.Number) + ": " + number(drop.Below) +
                             " times the rater's noise easier than the median of the stages before it (" +
                             number(drop.Median) + ")");
}

// The list must hold StageAddress::Total entries, because the slices are cut by ordinal without a
// check of its size. All comparisons treat equal medians as a fault, so the curve has to rise
// strictly.
std::vector<std::string> LibraryChecker::CheckCurve(const std::vector<LevelClimb::Measured>& stages) {
    std::vector<std::string> faults;
    const int count = StageAddress::StageCount, stretch = DifficultyCurve::Stretch;
    auto median = [&](int mode, int level, int from, int to) {
        return StageStatistics::Median(difficulties(levelStages(stages, mode, level, from, to)));
    };
    double hardestClosing = 0;
    for (int mode = 0; mode < StageAddress::ModeCount; ++mode) {
        for (int level = 1; level <= StageAddress::LevelCount; ++level) {
            const std::string name = StageAddress{mode, level, 1}.LevelName();
            checkClimb(name, levelStages(stages, mode, level, 0, count), faults);
            // Medians keep one odd stage from deciding the result: the first stretch of stages is
            // held against the last stretch of the same level.
            const double opening = median(mode, level, 0, stretch),
                         closing = median(mode, level, count - stretch, count);
            if (closing <= opening)
                faults.push_back(name + ": the last " + std::to_string(stretch) +
                                 " stages (median difficulty " + number(closing) +
                                 ") are not harder than the first (" + number(opening) + ")");
            const bool last = mode == StageAddress::ModeCount - 1 && level == StageAddress::LevelCount;
            // Must come before hardestClosing takes in this level. Otherwise the last level would
            // be compared with itself too and could never be above the maximum.
            if (last && closing <= hardestClosing)
                faults.push_back(name + ": the last " + std::to_string(stretch) +
                                 " stages (median difficulty " + number(closing) +
                                 ") are not the hardest of the game (" + number(hardestClosing) + ")");
            hardestClosing = std::max(hardestClosing, closing);
            // Level 1 has no earlier level in its mode; across modes only the openings are
            // compared, further down.
            if (level == 1) continue;
            // These medians span whole levels, so a level may open easier than the one before it
            // closed.
            const double here = median(mode, level, 0, count), before = median(mode, level - 1, 0, count);
            if (here <= before)
                faults.push_back(name + ": median difficulty " + number(here) + " is not above level " +
                                 std::to_string(level - 1) + "'s " + number(before));
        }
        if (mode == 0) continue;
        // A mode may start easier than the previous mode ended, but its first stretch must be
        // harder than that mode's first stretch.
        const double start = median(mode, 1, 0, stretch), before = median(mode - 1, 1, 0, stretch);
        if (start <= before)
            faults.push_back(StageAddress{mode, 1, 1}.LevelName() + ": opens at median difficulty " +
                             number(start) + ", not above " + StageAddress{mode - 1, 1, 1}.LevelName() +
                             "'s " + number(before));
    }
    return faults;
}

} // namespace Stages
