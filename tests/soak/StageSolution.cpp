/*
 * Turns a stage file, a JSON array of rows holding order numbers, into a list of cells in solution
 * order, and that list into arrow key names. Load gives nothing for a missing, malformed or empty
 * stage, so Keys works on a path of at least one cell.
 */
#include "tests/soak/StageSolution.h"

#include "engine/Json.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace Soak {

std::optional<StageSolution> StageSolution::Load(const std::filesystem::path& resources,
                                                 const std::string& name) {
    std::ifstream in(resources / "Levels" / name);
    if (!in) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    StageSolution stage;
    stage._name = name;
    std::map<int, Cell> byOrder;
    try {
        const auto rows = Engine::Json::Parse(text);
        stage._height = int(rows.size());
        stage._width = rows.empty() ? 0 : int(rows.back().size());
        for (int r = 0; r < stage._height; ++r)
            for (int c = 0; c < int(rows[r].size()); ++c)
                if (const int order = rows[r][c].get<int>(); order > 0) byOrder[order] = {c, r};
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The map iterates by ascending order number, so the path is sorted whatever the layout:
    // [[1,2],[4,3]] gives (0,0), (1,0), (1,1), (0,1) as column and row.
    for (const auto& [order, cell] : byOrder)
        stage._path.push_back(cell);
    if (stage._path.empty()) return std::nullopt;
    return stage;
}

std::vector<std::string> StageSolution::Keys() const {
    std::vector<std::string> keys;
    // Starts at the second cell, so there is one key fewer than cells; the path above gives Right,
    // Down, Left.
    for (size_t i = 1; i < _path.size(); ++i) {
        const int dc = _path[i].column - _path[i - 1].column;
        const int dr = _path[i].rowFromTop - _path[i - 1].rowFromTop;
        keys.push_back(dc > 0 ? "Right" : dc < 0 ? "Left" : dr < 0 ? "Up" : "Down");
    }
    return keys;
}

} // namespace Soak
