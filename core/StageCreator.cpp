#include "core/StageCreator.h"

#include "core/Panel.h"
#include "core/StageLoadError.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "framework/Assets.h"
#include "progress/StageModeExtension.h"

#include "engine/Json.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Core {

namespace {
using Json = Engine::Json::Value;

bool isInt32(const Json& entry) {
    if (entry.is_number_unsigned())
        return entry.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!entry.is_number_integer()) return false;
    const auto value = entry.get<std::int64_t>();
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

std::vector<std::int32_t> readRow(const Json& row, const std::string& resource, size_t index) {
    if (!row.is_array()) throw StageLoadError(resource, "row " + std::to_string(index) + " is not an array");
    std::vector<std::int32_t> values;
    values.reserve(row.size());
    for (const Json& entry : row) {
        if (!isInt32(entry))
            throw StageLoadError(resource, "row " + std::to_string(index) + " holds " + entry.dump() +
                                               ", not a 32-bit integer");
        values.push_back(entry.get<std::int32_t>());
    }
    return values;
}

bool hasStartCell(const StageCreator::Rows& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const auto& row) { return std::find(row.begin(), row.end(), 1) != row.end(); });
}
} // namespace

StageCreator& StageCreator::SetStageMode(Progress::StageMode stageMode) {
    _stageMode = stageMode;
    return *this;
}

StageCreator& StageCreator::SetStageLevel(int level) {
    _stageLevel = level;
    return *this;
}

StageCreator& StageCreator::SetStageNumber(int stageNumber) {
    _stageNumber = stageNumber;
    return *this;
}

StageCreator& StageCreator::SetParent(Engine::Node* parent) {
    _parent = Engine::handleOf(parent);
    return *this;
}

StageCreator& StageCreator::SetTemplate(std::shared_ptr<Framework::Template> panelTemplate) {
    _panelTemplate = std::move(panelTemplate);
    return *this;
}

std::string StageCreator::ResourceName() const {
    return "Levels/" + Progress::StageModeExtension::GetName(_stageMode) + "_" + std::to_string(_stageLevel) +
           "_" + std::to_string(_stageNumber);
}

StageCreator::Rows StageCreator::readStageData() const {
    const std::string resource = ResourceName();
    const auto text = Engine::Resources::loadText(resource);
    if (!text) throw StageLoadError(resource, "no such resource");
    Json document;
    try {
        document = Engine::Json::Parse(*text);
    } catch (const Engine::Json::Error& e) {
        throw StageLoadError(resource, std::string("not JSON (") + e.what() + ")");
    }
    if (!document.is_array()) throw StageLoadError(resource, "not an array of rows");
    Rows rows;
    rows.reserve(document.size());
    for (size_t i = 0; i < document.size(); ++i)
        rows.push_back(readRow(document[i], resource, i));
    // The file lists rows top first; row 0 is the bottom of the grid.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void StageCreator::Create() {
    if (!_panelTemplate) throw std::logic_error("StageCreator: no cell template set");
    const Rows rows = readStageData();
    if (rows.empty()) throw StageLoadError(ResourceName(), "no rows");
    if (!hasStartCell(rows)) throw StageLoadError(ResourceName(), "no start cell (no entry 1)");

    _matrixPanel = {static_cast<float>(rows.front().size()), static_cast<float>(rows.size())};
    _countPanel = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const std::int32_t v = rows[r][c];
            if (v < 1) continue;
            Engine::Node* cell = Framework::Assets::Clone(*_panelTemplate);
            cell->setPosition({static_cast<float>(c), static_cast<float>(r), 0});
            cell->setParent(_parent.get(), true);
            auto* panel = cell->getComponent<Panel>();
            panel->SetOrderNum(v);
            panel->Init();
            ++_countPanel;
            _panelList.push_back(panel->handle<Panel>());
            if (v == 1) _startPanel = panel->handle<Panel>();
        }
}

void StageCreator::Clear() {
    for (const auto& panel : _panelList)
        if (Panel* live = panel.get()) Framework::Assets::Destroy(&live->node());
    _panelList.clear();
    _stageMode = Progress::StageMode::None;
    _stageLevel = 0;
    _stageNumber = 0;
}

} // namespace Core
