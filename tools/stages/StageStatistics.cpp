/*
 * Turns loaded stage files into two fixed-width text tables with a line per level. Both group the
 * files by the ordinal of their level's first stage, which sorts the lines and is turned back into
 * the level's name for printing. One table describes cells, holes and rated difficulty; the other
 * passes each level's stages, in number order, to LevelClimb and prints how steadily they get
 * harder. Files lacking an address or a readable stage are skipped, and a level without usable
 * files gets no line.
 */
#include "tools/stages/StageStatistics.h"

#include "core/stagemaker/DifficultyCurve.h"
#include "tools/stages/LevelClimb.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace Stages {

namespace {

struct Level {
    std::vector<double> cells, holes;
    std::map<int, double> difficulty; // by stage number, for the opening and closing stretch
};

// The format must take exactly three doubles: median, lowest, highest. With "%g (%g-%g)", the
// values 4, 9 and 6 give "6 (4-9)". Median works on its own copy, so the two iterators stay valid.
std::string spread(std::vector<double> values, const char* format) {
    if (values.empty()) return "-";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    char text[64];
    std::snprintf(text, sizeof text, format, StageStatistics::Median(values), *low, *high);
    return text;
}

// Both bounds are inclusive and refer to stage numbers, not positions, so a missing stage makes
// the result shorter instead of pulling in a neighbour.
std::vector<double> values(const std::map<int, double>& byNumber, int from, int to) {
    std::vector<double> out;
    for (const auto& [number, value] : byNumber)
        if (number >= from && number <= to) out.push_back(value);
    return out;
}

// Expects the stages in ascending number order, because the first and last stretch are taken by
// position.
std::string climbLine(const std::string& name, const std::vector<LevelClimb::Measured>& stages) {
    const LevelClimb climb(stages);
    // The cap keeps the index from the end from running below zero. In a level of 3 stages with a
    // stretch of 5, both medians cover the same 3 stages.
    const int stretch = std::min<int>(DifficultyCurve::Stretch, static_cast<int>(stages.size()));
    std::vector<double> first, last;
    for (int i = 0; i < stretch; ++i) {
        first.push_back(stages[i].Effort);
        last.push_back(stages[stages.size() - 1 - i].Effort);
    }
    std::string worst = "-";
    if (!climb.Drops().empty()) {
        // The front entry is printed as the worst, so this column depends on the order in which
        // LevelClimb lists its drops.
        const auto& drop = climb.Drops().front();
        char text[64];
        std::snprintf(text, sizeof text, "stage %d, %.1f noise under %.1f", drop.Number, drop.Below,
                      drop.Median);
        worst = text;
    }
    char line[256];
    std::snprintf(line, sizeof line, "%-16s %10.2f %10.2f %10.0f %10.0f %6d  %s\n", name.c_str(),
                  climb.RaterRho(), climb.EffortRho(), StageStatistics::Median(first),
                  StageStatistics::Median(last), climb.DropsBeyondNoise(), worst.c_str());
    return line;
}

} // namespace

// Takes a copy because nth_element reorders it. For 4, 1, 3, 2 the middle index is 2 and the upper
// value 3; everything before that index is no larger, so the maximum there, 2, is the lower middle
// value and the result is 2.5.
double StageStatistics::Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    const double upper = values[middle];
    if (values.size() % 2) return upper;
    return (upper + *std::max_element(values.begin(), values.begin() + middle)) / 2;
}

std::string StageStatistics::Table(const std::vector<StageFile>& files) {
    std::map<int, Level> levels; // by the ordinal of the level's first stage
    for (const StageFile& file : files) {
        if (!file.Address || !file.Read) continue;
        Level& level = levels[StageAddress{file.Address->Mode, file.Address->Level, 1}.Ordinal()];
        level.cells.push_back(file.Read->Outline().CellCount());
        level.holes.push_back(file.Read->Outline().HoleCount());
        level.difficulty[file.Address->Number] = file.Score.Difficulty;
    }
    const int count = StageAddress::StageCount, stretch = DifficultyCurve::Stretch;
    const std::string first = "first " + std::to_string(stretch), last = "last " + std::to_string(stretch);
    char line[256];
    // The column widths here must match those of the row format below, or the headings shift away
    // from their numbers.
    std::snprintf(line, sizeof line, "%-16s %6s %-13s %-12s %-22s %10s %10s\n", "level", "stages", "cells",
                  "holes", "difficulty", first.c_str(), last.c_str());
    std::string table = line;
    for (const auto& [ordinal, level] : levels) {
        std::vector<double> all = values(level.difficulty, 1, count);
        std::snprintf(line, sizeof line, "%-16s %6zu %-13s %-12s %-22s %10.1f %10.1f\n",
                      StageAddress::FromOrdinal(ordinal).LevelName().c_str(), level.cells.size(),
                      spread(level.cells, "%g (%g-%g)").c_str(), spread(level.holes, "%g (%g-%g)").c_str(),
                      spread(all, "%.1f (%.1f-%.1f)").c_str(), Median(values(level.difficulty, 1, stretch)),
                      Median(values(level.difficulty, count - stretch + 1, count)));
        table += line;
    }
    return table;
}

} // namespace Stages

namespace Stages {

std::string StageStatistics::ClimbTable(const std::vector<StageFile>& files) {
    // Files arrive sorted by name as text, which need not be number order; the inner map restores
    // the order that climbLine relies on.
    std::map<int, std::map<int, LevelClimb::Measured>> levels; // by level's first ordinal, then number
    for (const StageFile& file : files)
        if (file.Address && file.Read)
            levels[StageAddress{file.Address->Mode, file.Address->Level, 1}.Ordinal()][file.Address->Number] =
                {file.Score.Difficulty, file.Score.Noise, file.Effort};
    const std::string first = "first " + std::to_string(DifficultyCurve::Stretch),
                      last = "last " + std::to_string(DifficultyCurve::Stretch);
    char line[256];
    std::snprintf(line, sizeof line, "%-16s %10s %10s %10s %10s %6s  %s\n", "level", "rho rater",
                  "rho search", first.c_str(), last.c_str(), "drops", "worst drop");
    std::string table = line;
    for (const auto& [ordinal, byNumber] : levels) {
        std::vector<LevelClimb::Measured> stages;
        for (const auto& [number, measured] : byNumber)
            stages.push_back(measured);
        table += climbLine(StageAddress::FromOrdinal(ordinal).LevelName(), stages);
    }
    return table;
}

} // namespace Stages
