/*
 * Turns state reports into tap positions for later scripts. Learning stores button centres by
 * screen and the grid's centre and cell size; the lookups return nothing until a fitting report
 * has been read.
 */
#include "tests/soak/ScreenKnowledge.h"

#include "engine/Json.h"

#include <fstream>
#include <iterator>

namespace Soak {

namespace {
std::string point(double x, double y) {
    return std::to_string(int(x)) + " " + std::to_string(int(y));
}
} // namespace

void ScreenKnowledge::Learn(const std::filesystem::path& stateFile, const std::filesystem::path& resources) {
    std::ifstream in(stateFile);
    if (!in) return;
    try {
        // Parsed whole before anything is stored, so a cut report changes nothing. An error
        // further down keeps the buttons already stored.
        const auto report = Engine::Json::Parse(std::string{std::istreambuf_iterator<char>(in), {}});
        std::string screen = report.at("scene").get<std::string>();
        if (const auto& dialogs = report.at("dialogs"); !dialogs.empty())
            screen += "/" + dialogs.back().get<std::string>();
        for (const auto& button : report.at("buttons")) {
            const auto& r = button.at("rect");
            if (!button.at("enabled").get<bool>()) continue;
            const auto centre = point(r[0].get<double>() + r[2].get<double>() / 2,
                                      r[1].get<double>() + r[3].get<double>() / 2);
            // The rectangle [100, 200, 80, 40] gives "140 220".
            _buttons[screen + ":" + button.at("name").get<std::string>()] = centre;
            _buttons[std::string(AnyScreen) + ":" + button.at("name").get<std::string>()] = centre;
        }
        // The grid, from a stage in play: the cells' rectangles against the stage file's places.
        if (!report.contains("game") || report["game"].value("state", "") != "Play") return;
        const auto stage = StageSolution::Load(resources, report["game"].at("level").get<std::string>());
        if (!stage) return;
        for (const auto& cell : report.at("cells")) {
            const int order = cell.at("order").get<int>();
            if (order < 1 || order > int(stage->Path().size())) continue;
            const auto& r = cell.at("rect");
            const double pitch = r[2].get<double>();
            if (pitch < 10) continue; // still growing in, or shrunk by the completion
            const auto place = stage->Path()[size_t(order - 1)];
            // One cell is enough. At x 240 in column 1 with pitch 100, the grid starts at 140; a
            // width of 5 puts its centre at 390. The centre is kept, not the corner, so that it
            // serves stages of other sizes.
            _grid = Grid{r[0].get<double>() - place.column * pitch + stage->Width() * pitch / 2,
                         r[1].get<double>() - place.rowFromTop * pitch + stage->Height() * pitch / 2, pitch};
            return;
        }
    } catch (const std::exception&) {
        // A report cut short by a kill teaches nothing.
    }
}

// There is no fallback to AnyScreen; a caller that wants it passes it as the screen.
std::optional<std::string> ScreenKnowledge::Button(const std::string& screen, const std::string& name) const {
    const auto found = _buttons.find(screen + ":" + name);
    if (found == _buttons.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> ScreenKnowledge::Cell(const StageSolution& stage, StageSolution::Cell cell) const {
    if (!_grid) return std::nullopt;
    // Assumes the same centre and pitch for this stage. With centre 390, pitch 100 and width 3,
    // the left edge is 240 and column 0 is tapped at 290.
    const double left = _grid->centreX - stage.Width() * _grid->pitch / 2;
    const double top = _grid->centreY - stage.Height() * _grid->pitch / 2;
    return point(left + (cell.column + 0.5) * _grid->pitch, top + (cell.rowFromTop + 0.5) * _grid->pitch);
}

} // namespace Soak
