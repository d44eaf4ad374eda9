#pragma once

#include "core/model/Stage.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"
#include "progress/StageMode.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Node;
}
namespace Framework {
class Template;
}

namespace Core {

class Panel;

// Turns the stage file of one address into live cells under a grid root: one pooled cell per
// occupied place, at (column, row) with row 0 at the bottom.
class StageCreator {
public:
    using Rows = Stage::Rows;

    StageCreator& SetStageMode(Progress::StageMode stageMode);
    StageCreator& SetStageLevel(int level);
    StageCreator& SetStageNumber(int stageNumber);
    StageCreator& SetParent(Engine::Node* parent);
    StageCreator& SetTemplate(std::shared_ptr<Framework::Template> panelTemplate);

    // Reads the stage file and places its cells. Throws StageLoadError, before placing anything,
    // when the file is missing or cannot be played.
    void Create();
    // Places the cells of a stage that is no file (the daily stage); the address stays empty.
    void Create(const Stage& stage);
    // Gives every cell of the last Create back to its pool and forgets the address.
    void Clear();

    Progress::StageMode StageMode() const { return _stageMode; }
    int Level() const { return _stageLevel; }
    int StageNumber() const { return _stageNumber; }
    int CountPanel() const { return _countPanel; }
    Panel* StartPanel() const { return _startPanel.get(); }
    // The cell of the last Create at a place; none where the stage has no cell.
    Panel* PanelAt(GridPoint at) const;
    // (entries of the bottom row, number of rows).
    Engine::Vec2 MatrixPanel() const { return _matrixPanel; }

    // "Levels/Expert_3_42".
    std::string ResourceName() const;
    // The rows of the stage file, bottom row first. Throws StageLoadError.
    Rows readStageData() const;

private:
    std::vector<Engine::Handle<Panel>> _panelList;
    Progress::StageMode _stageMode = Progress::StageMode::None;
    int _stageLevel = 0;
    int _stageNumber = 0;
    Engine::Handle<Engine::Node> _parent;
    std::shared_ptr<Framework::Template> _panelTemplate;
    int _countPanel = 0;
    Engine::Handle<Panel> _startPanel;
    Engine::Vec2 _matrixPanel;
};

} // namespace Core
