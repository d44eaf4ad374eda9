/*
 * Takes a stage file's text through a chain of checks, from readable rows to grid shape, numbering
 * and finally the line itself. Each step relies on what the one before established, so Check stops
 * after the first step that adds a fault, but a step lists what it finds before giving up. The
 * grid stays in file order, top row first, until ToModel turns it over for the line check. A stage
 * is handed back only when the fault list is still empty at the end.
 */
#include "tools/stages/StageChecker.h"

#include "core/model/StageFile.h"
#include "core/model/StageLoadError.h"

#include <algorithm>

namespace Stages {

namespace {
std::string row(size_t r) {
    return "row " + std::to_string(r + 1);
}
std::string place(size_t r, size_t c) {
    return row(r) + " column " + std::to_string(c + 1);
}
} // namespace

StageChecker::Result StageChecker::Check(const std::string& text) {
    Result result;
    const auto grid = rows(text, result.Faults);
    if (!grid) return result;
    checkGrid(*grid, result.Faults);
    if (!result.Faults.empty()) return result;
    checkNumbers(*grid, result.Faults);
    if (!result.Faults.empty()) return result;
    // The numbers are now exactly 1 to the cell count, so the path has no gaps. It is not empty
    // either, since checkGrid demands a cell in the top row.
    Stage stage = Stage::FromRows(*grid);
    checkLine(stage.ToModel(), result.Faults);
    if (result.Faults.empty()) result.Read = std::move(stage);
    return result;
}

std::optional<std::vector<std::vector<int>>> StageChecker::rows(const std::string& text,
                                                                std::vector<std::string>& faults) {
    // The game's own reader, so the tool passes exactly what the game can read.
    try {
        auto grid = Core::StageFile::ReadRows(text, "stage");
        if (grid.empty()) {
            faults.push_back("no rows");
            return std::nullopt;
        }
        std::reverse(grid.begin(), grid.end()); // back to the file's order, top first
        return grid;
    } catch (const Core::StageLoadError& e) {
        faults.push_back(e.problem());
        return std::nullopt;
    }
}

void StageChecker::checkGrid(const std::vector<std::vector<int>>& grid, std::vector<std::string>& faults) {
    if (grid.size() > Shape::MaxRows)
        faults.push_back("has " + std::to_string(grid.size()) + " rows, at most " +
                         std::to_string(Shape::MaxRows) + " fit");
    // The game takes the grid's width from the bottom row.
    const size_t width = grid.back().size();
    for (size_t r = 0; r < grid.size(); ++r) {
        // A row that is too long gets this fault alone, not a second one for differing from the
        // bottom row.
        if (grid[r].size() > Shape::MaxColumns)
            faults.push_back(row(r) + " has " + std::to_string(grid[r].size()) + " entries, at most " +
                             std::to_string(Shape::MaxColumns) + " fit");
        else if (grid[r].size() != width)
            faults.push_back(row(r) + " has " + std::to_string(grid[r].size()) + " entries, the bottom row " +
                             std::to_string(width));
        for (size_t c = 0; c < grid[r].size(); ++c)
            if (grid[r][c] < 0) faults.push_back(place(r, c) + " holds " + std::to_string(grid[r][c]));
    }
    // columnEmpty reads the same column in every row, so it may run only once all rows are known
    // to be equally long.
    if (!faults.empty()) return;
    auto rowEmpty = [&](size_t r) {
        for (int v : grid[r])
            if (v != 0) return false;
        return true;
    };
    auto columnEmpty = [&](size_t c) {
        for (const auto& entries : grid)
            if (entries[c] != 0) return false;
        return true;
    };
    // The camera frames the whole rectangle, so an empty border would push the stage off centre.
    if (rowEmpty(0)) faults.push_back("the top row holds no cell");
    // In a grid of one row, top and bottom are the same row, and the size test keeps its fault
    // from being listed twice. The column test does the same for a width of 1.
    if (grid.size() > 1 && rowEmpty(grid.size() - 1)) faults.push_back("the bottom row holds no cell");
    if (columnEmpty(0)) faults.push_back("the left column holds no cell");
    if (width > 1 && columnEmpty(width - 1)) faults.push_back("the right column holds no cell");
}

// Wants each number from 1 to the cell count exactly once. The entries 1, 2, 2, 5 make 4 cells: 5
// is more than 4, 2 appears more than once, and 3 and 4 are missing.
void StageChecker::checkNumbers(const std::vector<std::vector<int>>& grid, std::vector<std::string>& faults) {
    size_t cells = 0;
    for (const auto& entries : grid)
        for (int v : entries)
            cells += v > 0;
    // Indexed by the number itself, with slot 0 unused. Negative entries would index before the
    // start, so checkGrid has to refuse them first.
    std::vector<int> seen(cells + 1, 0);
    for (size_t r = 0; r < grid.size(); ++r)
        for (size_t c = 0; c < grid[r].size(); ++c) {
            const int v = grid[r][c];
            if (v == 0) continue;
            if (static_cast<size_t>(v) > cells)
                faults.push_back(place(r, c) + " holds " + std::to_string(v) + ", more than the " +
                                 std::to_string(cells) + " cells");
            else if (++seen[v] == 2)
                faults.push_back("number " + std::to_string(v) + " appears more than once");
        }
    for (size_t k = 1; k <= cells; ++k)
        if (seen[k] == 0) faults.push_back("number " + std::to_string(k) + " is missing");
}

void StageChecker::checkLine(const Core::Stage& stage, std::vector<std::string>& faults) {
    // OutlineOf throws for a board the bitboard cannot hold and Check does not catch that, so the
    // size checks must come first.
    if (!Stage::OutlineOf(stage).Connected()) faults.push_back("the cells are not one connected shape");
    // Compares each number with the next, so the last one is only ever a target and a stage of one
    // cell passes without a comparison.
    for (int k = 1; k < stage.CountPanel(); ++k) {
        const auto from = stage.CellNumbered(k), to = stage.CellNumbered(k + 1);
        if (!from || !to || from->sideOf(*to) == Core::Side::None)
            faults.push_back("numbers " + std::to_string(k) + " and " + std::to_string(k + 1) +
                             " are not on neighbouring cells");
    }
}

} // namespace Stages
