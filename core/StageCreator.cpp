/*
 * Builds a stage from its address or from a ready Stage, and keeps handles to the placed cells for
 * lookup and removal. The setters chain and only store values; Create does the work and needs the
 * template set beforehand. The file path reads and checks the whole stage, then hands it to the
 * overload that clones the cells. Clear comes between two stages, because Create appends to the
 * cell list.
 */
#include "core/StageCreator.h"

#include "core/Panel.h"
#include "core/model/StageFile.h"
#include "core/model/StageLoadError.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "framework/Assets.h"
#include "progress/StageModeExtension.h"

#include <stdexcept>

namespace Core {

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

// Kept as a handle, so this class does not own the grid root. Clear leaves the parent and template
// set, and the next stage needs just a new address.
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

// If no file is found or its size cannot be read, the size check is skipped and loading the text
// decides.
StageCreator::Rows StageCreator::readStageData() const {
    const std::string resource = ResourceName();
    // Refused before it is read: a huge file would freeze the game while it loads.
    std::error_code error;
    if (const auto file = Engine::Resources::find(resource)) {
        const auto bytes = std::filesystem::file_size(*file, error);
        // On failure file_size returns the largest possible value, so the size counts only when
        // error is clear.
        if (!error) StageFile::CheckSize(bytes, resource);
    }
    const auto text = Engine::Resources::loadText(resource);
    if (!text) throw StageLoadError(resource, "no such resource");
    return StageFile::ReadRows(*text, resource);
}

void StageCreator::Create() {
    // Tested before any reading, so a forgotten template is reported as a logic error and not as a
    // bad stage file.
    if (!_panelTemplate) throw std::logic_error("StageCreator: no cell template set");
    Create(StageFile::Playable(readStageData(), ResourceName()));
}

// The count restarts at 0 with each call, while the list keeps what it already holds.
void StageCreator::Create(const Stage& stage) {
    if (!_panelTemplate) throw std::logic_error("StageCreator: no cell template set");
    _matrixPanel = {static_cast<float>(stage.Width()), static_cast<float>(stage.Height())};
    _countPanel = 0;
    for (const Stage::Cell& place : stage.Cells()) {
        Engine::Node* cell = Framework::Assets::Clone(*_panelTemplate);
        cell->setPosition({static_cast<float>(place.at.x), static_cast<float>(place.at.y), 0});
        cell->setParent(_parent.get(), true);
        auto* panel = cell->getComponent<Panel>();
        // Place and order go in before Init, which checks for order 1 to decide whether this cell
        // grows its fill and reports back.
        panel->SetCell(place.at);
        panel->SetOrderNum(place.order);
        panel->Init();
        ++_countPanel;
        _panelList.push_back(panel->handle<Panel>());
        if (place.order == 1) _startPanel = panel->handle<Panel>();
    }
}

// Searches the cells one by one and skips handles whose cell no longer exists.
Panel* StageCreator::PanelAt(GridPoint at) const {
    for (const auto& panel : _panelList)
        if (Panel* live = panel.get(); live && live->Cell() == at) return live;
    return nullptr;
}

void StageCreator::Clear() {
    // Last to first: each cell then leaves the end of its parent's children and of the live
    // colliders, so clearing a large grid stays linear.
    for (auto panel = _panelList.rbegin(); panel != _panelList.rend(); ++panel)
        if (Panel* live = panel->get()) Framework::Assets::Destroy(&live->node());
    _panelList.clear();
    _stageMode = Progress::StageMode::None;
    _stageLevel = 0;
    _stageNumber = 0;
}

} // namespace Core
