/*
 * Takes one stage from its stored address to the level complete dialog. startGame fills
 * _stageCreator and _historyPanel; once the start animation has ended, update pumps the input
 * controller, and its touches and keys meet in reachPanel, which applies a cell's rule to the line
 * and tests for completion. Hint and tutorial reveals run beside this as routines that share
 * _hintStartOrder and _hintPrevPanel. Because they and the animation callbacks can end while the
 * game is paused, they change state through stateBehindPause.
 */
#include "core/GameController.h"

#include "analytics/TrackingManager.h"
#include "core/ColorUtil.h"
#include "core/GameCamera.h"
#include "core/InputController.h"
#include "core/PanelTemplate.h"
#include "core/model/StageLoadError.h"
#include "engine/App.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Rect.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"
#include "engine/script/StateReport.h"
#include "engine/ui/UiEvents.h"
#include "framework/DialogManager.h"
#include "framework/Dialogs.h"
#include "progress/PreferenceHelper.h"
#include "progress/ProfileService.h"
#include "progress/StageModeExtension.h"
#include "services/G.h"

namespace Core {

namespace {
using Progress::PreferenceHelper;

// Every live cell of the scene: the nodes tagged "Panel".
std::vector<Panel*> livePanels() {
    // The list comes in the order of the tag search, not of the solution, so revealNext has to
    // look for a cell by its order number.
    std::vector<Panel*> panels;
    for (Engine::Node* node : Engine::App::get().findWithTag(PanelTemplate::Tag))
        if (auto* panel = node->getComponent<Panel>(); panel && panel->enabled()) panels.push_back(panel);
    return panels;
}

// May be null: callers test it, or rely on isPlayTutorial, which is false only when a service
// exists.
Progress::ProfileService* profile() {
    return Services::G::ProfileService();
}

// The names are indexed by the enum's value, so they must stay in the order of State: Hint is 3
// and gives names[3].
const char* stateName(GameController::State state) {
    static constexpr const char* names[] = {"Ready", "Play", "Pause", "Hint", "Complete"};
    return names[static_cast<int>(state)];
}
} // namespace

GameController::GameController(Layout layout)
    : _gameCamera(Engine::handleOf(layout.gameCamera)), _input(Engine::handleOf(layout.input)),
      _objParent(Engine::handleOf(layout.objParent)), _panelTemplate(std::move(layout.panelTemplate)),
      _handTutorial(Engine::handleOf(layout.handTutorial)), _host(std::move(layout.host)) {}

void GameController::playSE(IPuzzleHost::Sound sound) {
    if (_host) _host->PlaySE(sound);
}

void GameController::setup() {
    if (InputController* input = _input.get()) {
        const auto touch = [this](Engine::Vec3 position) { handleTouch(position); };
        // The order begin, move, end, key is what onDestroy relies on to hand each id back to its
        // own event.
        _inputSubscriptions = {input->OnTouchBegin.add(touch), input->OnTouchMove.add(touch),
                               input->OnTouchEnd.add([this](Engine::Vec3 position) { touchEnd(position); }),
                               input->OnKey.add([this](Engine::Key key) { handleKey(key); })};
    }
    hideHand();
    addStateReporter();
}

void GameController::start() {
    Singleton<GameController>::start();
    startStageOrReport();
}

// Outside Play the input is not processed at all, which is how Ready, Pause, Hint and Complete
// keep the line still.
void GameController::update() {
    if (_state != State::Play) return;
    if (InputController* input = _input.get()) input->Process();
}

void GameController::onDestroy() {
    // Without an input controller at setup the list stays empty and there is nothing to remove.
    // The callbacks capture this, so they must not outlive the controller.
    if (InputController* input = _input.get(); input && _inputSubscriptions.size() == 4) {
        input->OnTouchBegin.remove(_inputSubscriptions[0]);
        input->OnTouchMove.remove(_inputSubscriptions[1]);
        input->OnTouchEnd.remove(_inputSubscriptions[2]);
        input->OnKey.remove(_inputSubscriptions[3]);
    }
    _inputSubscriptions.clear();
    Engine::StateReport::remove(_stateReporter);
}

std::string GameController::LevelName() const {
    return Progress::StageModeExtension::GetName(_stageCreator.StageMode()) + "_" +
           std::to_string(_stageCreator.Level()) + "_" + std::to_string(_stageCreator.StageNumber());
}

// True means the tutorial is already behind the player. Without a profile service it counts as
// played, so no tutorial starts.
bool GameController::isPlayTutorial() const {
    const auto* service = profile();
    return !service || service->IsPlayTutorial();
}

// The old failure is cleared only after a start that succeeds. The text is stored before the event
// goes out, so a listener that reads StageLoadFailure finds it set.
void GameController::startStageOrReport() {
    try {
        startGame();
        _stageLoadFailure.reset();
    } catch (const StageLoadError& e) {
        Engine::Log::error(std::string("GameController: ") + e.what());
        _stageLoadFailure = e.what();
        OnStageLoadFailed(*_stageLoadFailure);
    }
}

void GameController::startGame() {
    // Reveals of the last stage must not write their progress into this one.
    for (const auto& routine : _revealRoutines)
        routine.stop();
    _revealRoutines.clear();
    hideHand();

    const Progress::StageMode mode = PreferenceHelper::LastPlayMode();
    const int level = PreferenceHelper::LastLevel();
    const int stageNumber = PreferenceHelper::LastStageNumber();
    if (auto* service = profile()) service->IncreaseStartGameCount();
    _panelColor = ColorUtil::GetRandomColor();
    // The line and the touched cell point at cells of the last stage, so both are dropped before
    // Clear. If Create then throws, the line stays empty, the count 0 and the state Ready.
    _historyPanel = {};
    _currentPanel = nullptr;
    _countPanel = 0;
    _stageComplete = false;
    _completionFinished = false;
    setStateBehindPause(State::Ready);

    _stageCreator.Clear();
    _stageCreator.SetStageMode(mode)
        .SetStageLevel(level)
        .SetStageNumber(stageNumber)
        .SetParent(_objParent.get())
        .SetTemplate(_panelTemplate)
        .Create();
    _countPanel = _stageCreator.CountPanel();
    Panel* startPanel = _stageCreator.StartPanel();
    startPanel->SetStartPanel(_historyPanel);
    if (GameCamera* camera = _gameCamera.get()) camera->SetCameraView(_stageCreator.MatrixPanel());
    // The start cell has order 1 and is already on the line, so reveals begin at 2. On a long
    // enough stage the first hint shows orders 2 to 6 and leaves 7 for the next one.
    _hintStartOrder = 2;
    _hintPrevPanel = startPanel;

    playSE(IPuzzleHost::Sound::OpenStage);
    Analytics::TrackingManager::TrackStartLevel(LevelName());
}

void GameController::CallbackFinishStartAnimation() {
    // A hint tapped while the cells appeared starts play when it ends, not halfway through.
    if (stateBehindPause() != State::Hint) setStateBehindPause(State::Play);
    // The state is not changed for the tutorial's reveal, so the player can already draw while it
    // runs.
    if (!isPlayTutorial()) _revealRoutines.push_back(StartRoutine(tutorialRoutine()));
}

void GameController::handleTouch(Engine::Vec3 position) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::Vec3 world = camera->screenToWorldPoint(position);
    Engine::BoxCollider2D* hit = Engine::Physics2D::OverlapPoint(world.xy());
    // Over a gap _currentPanel is kept, so a finger that leaves a cell and comes back to it
    // without meeting another does not apply its rule twice.
    if (!hit) return;
    Panel* panel = hit->node().getComponent<Panel>();
    // Staying inside one cell applies its rule once.
    reachPanel(panel == _currentPanel ? nullptr : panel);
    // Stored after reachPanel, because the comparison above needs the cell of the touch before
    // this one.
    _currentPanel = panel;
}

void GameController::reachPanel(Panel* panel) {
    // Keys come after the finger in one Process, so one of them can find the stage already
    // finished by what came before it.
    if (_state != State::Play) return;
    if (_handTutorialTweener && !isPlayTutorial()) hideHand(); // the cheap test first: every move asks
    if (panel)
        if (const auto change = panel->UpdatePanel(_historyPanel, _countPanel, false);
            change.drawLineSound && _host)
            _host->PlaySEDrawLine(*change.drawLineSound);
    // Checked even when no new cell was reached; _countPanel is the number of cells startGame
    // built.
    if (_historyPanel.Model().IsComplete(_countPanel)) gameComplete();
}

// The cell's centre stands for the whole cell: one partly under a button can still be reached
// while its centre is free.
bool GameController::fingerCouldReach(const Panel& panel) const {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return false;
    const Engine::Vec3 screen = camera->worldToScreenPoint(panel.node().position());
    return !Engine::Ui::UiEvents::TakesTouchAt(screen.xy());
}

// Leaves _currentPanel alone, so a finger resting on its cell does not apply that cell's rule
// again after a key has moved the line. A null panel, as for a step off the grid, is ignored.
void GameController::reachPanelByKey(Panel* panel) {
    if (panel && fingerCouldReach(*panel)) reachPanel(panel);
}

void GameController::handleKey(Engine::Key key) {
    // The line is empty after a failed stage load, and back() below needs at least one cell.
    if (_historyPanel.empty()) return;
    if (key == Engine::Key::Backspace) {
        // Reaching the last cell but one cuts the end off, as a finger going back would: with four
        // cells on the line, index 2 is the third. The start cell alone cannot be removed.
        if (_historyPanel.size() > 1) reachPanelByKey(_historyPanel.Panels()[_historyPanel.size() - 2]);
        return;
    }
    // Rows count upward, so Up from (2, 3) asks for the cell at (2, 4).
    GridPoint to = _historyPanel.back()->Cell();
    switch (key) {
    case Engine::Key::Left:
    case Engine::Key::A:
        --to.x;
        break;
    case Engine::Key::Right:
    case Engine::Key::D:
        ++to.x;
        break;
    case Engine::Key::Up:
    case Engine::Key::W:
        ++to.y;
        break;
    case Engine::Key::Down:
    case Engine::Key::S:
        --to.y;
        break;
    case Engine::Key::Backspace:
        return; // handled above
    }
    reachPanelByKey(_stageCreator.PanelAt(to));
}

// Forgetting the cell lets the next touch apply its rule even if it lands on the same one.
void GameController::touchEnd(Engine::Vec3 /*position*/) {
    _currentPanel = nullptr;
}

void GameController::gameComplete() {
    // Written directly, since reachPanel comes here only in Play and so never while paused. A key
    // still waiting in the same Process is then turned away by reachPanel's state test.
    _state = State::Complete;
    _stageComplete = true;
    // Stages 1 and 2 leave the tutorial on; completing number 3 or higher ends it. profile()
    // cannot be null here, because isPlayTutorial returns true without a service.
    if (!isPlayTutorial() && _stageCreator.StageNumber() > 2) profile()->PassTutorial();
    playSE(IPuzzleHost::Sound::LineComplete);
    Analytics::TrackingManager::TrackCompleteLevel(LevelName());
    for (Panel* panel : livePanels())
        panel->CompletePanel();
}

void GameController::CallbackFinishCompleteAnimation() {
    // Both the end of the animation and a move to the background can call this; the second call
    // must not open another dialog.
    if (_completionFinished) return;
    _completionFinished = true;
    // The dialog's data is asked for before the stage is recorded below, so the host sees the
    // progress as it was before this completion.
    showLevelComplete();
    Progress::StageModeExtension::UpdateCompleteStates(_stageCreator.StageMode(), _stageCreator.Level(),
                                                       _stageCreator.StageNumber());
    // Read after the update above, so that the total can include the stage just finished.
    if (auto* service = profile()) service->SetCompleteStages(PreferenceHelper::StageCompleteCountOfAll());
}

void GameController::onApplicationPause(bool paused) {
    // _stageComplete stays set until the next stage starts, so later pauses come here too and end
    // at the _completionFinished test.
    if (paused && _stageComplete) CallbackFinishCompleteAnimation();
}

void GameController::showLevelComplete() {
    auto* dialogs = Framework::DialogManager::GetInstance();
    // Without a dialog manager the caller still goes on to record the stage.
    if (!dialogs) {
        Engine::Log::error("GameController: no dialog manager to show the level complete dialog");
        return;
    }
    dialogs->Show(C::Dialogs::LevelCompleted,
                  _host ? _host->LevelCompleteData(_stageCreator.StageMode(), _stageCreator.Level(),
                                                   _stageCreator.StageNumber())
                        : std::make_shared<Framework::DialogData>());
}

void GameController::hideHand() {
    if (_handTutorialTweener) _handTutorialTweener->kill(false);
    // The pointer doubles as the sign that the hand is moving: reachPanel, PauseGame and
    // ResumeGame test it, so it must not outlive the tween.
    _handTutorialTweener.reset();
    if (Engine::Node* hand = _handTutorial.get()) {
        Engine::Tweens::killAll(*hand);
        hand->setActive(false);
    }
}

void GameController::cutToStart() {
    if (!_historyPanel.empty()) _historyPanel.front()->UpdatePanel(_historyPanel, _countPanel, true);
}

// order and previous move on together, so the next mark joins the cell just shown. When no cell
// has that order both stay as they are, and calling again past the end of the solution does no
// harm.
bool GameController::revealNext(const std::vector<Panel*>& panels, int& order, Panel*& previous) {
    for (Panel* panel : panels)
        if (panel->OrderNum() == order) {
            panel->ShowHint(previous);
            ++order;
            previous = panel;
            return true;
        }
    return false;
}

void GameController::ShowHint() {
    // Hint stops input until endReveal opens play again, so the player cannot change the line
    // under the marks.
    _state = State::Hint;
    playSE(IPuzzleHost::Sound::Hint);
    Analytics::TrackingManager::TrackSpendHint(1, "Gameplay");
    _revealRoutines.push_back(StartRoutine(hintRoutine()));
}

Engine::Routine GameController::hintRoutine() {
    cutToStart();
    // Progress is kept in locals and stored at the end, so a reveal that startGame stops halfway
    // leaves the new stage's values untouched.
    int order = _hintStartOrder;
    Panel* previous = _hintPrevPanel;
    const std::vector<Panel*> panels = livePanels();
    // Five cells at 0.07 seconds take about 0.35 seconds. When fewer remain, the later passes
    // reveal nothing but still wait.
    for (int i = 0; i < HintCellCount; ++i) {
        co_await Engine::WaitSeconds{HintRevealInterval};
        revealNext(panels, order, previous);
    }
    _hintStartOrder = order;
    _hintPrevPanel = previous;
    endReveal();
}

Engine::Routine GameController::tutorialRoutine() {
    // The hand's path begins at the start cell, which the reveal itself never visits.
    std::vector<Engine::Vec3> positions{_stageCreator.StartPanel()->node().position()};
    cutToStart();
    int order = _hintStartOrder;
    Panel* previous = _hintPrevPanel;
    const std::vector<Panel*> panels = livePanels();
    // One pass more than needed, as the start cell is not revealed: with 9 cells, orders 2 to 9
    // take eight passes and the ninth finds nothing.
    for (size_t i = 0; i < panels.size(); ++i) {
        co_await Engine::WaitSeconds{HintRevealInterval};
        // The player may finish the stage meanwhile: its cells shrink without marks.
        if (_stageComplete) break;
        if (revealNext(panels, order, previous)) positions.push_back(previous->node().position());
    }
    // A stage finished before its reveal ended gets no hand over its level complete dialog.
    if (Engine::Node* hand = _handTutorial.get(); hand && positions.size() > 1 && !_stageComplete) {
        hand->setActive(true);
        hand->setPosition(positions.front());
        _handTutorialTweener = Engine::Tweens::sequence(*hand);
        // The hand already stands on the first position, so the moves begin with the second: 9
        // positions make 8 moves of 0.4 seconds, 3.2 seconds for one walk.
        for (size_t i = 1; i < positions.size(); ++i)
            Engine::Tweens::append(*_handTutorialTweener,
                                   Engine::Tweens::move(*hand, positions[i], HandMoveSeconds));
        _handTutorialTweener->loops = -1;
    }
    // A later hint goes on from here; after a full reveal it finds no cell left to show.
    _hintStartOrder = order;
    _hintPrevPanel = previous;
    endReveal();
}

void GameController::endReveal() {
    // A stage completed while its tutorial was revealing stays complete.
    setStateBehindPause(_stageComplete ? State::Complete : State::Play);
}

// While paused, a state change lands in the state the resume restores: otherwise play would
// start under the pause dialog and the resume would bring back a state nothing ends.
void GameController::setStateBehindPause(State state) {
    stateBehindPause() = state;
}

// Returns a reference, so reading and writing choose the same field. If the start animation ends
// during a pause entered in Ready, _lastState becomes Play while _state stays Pause.
GameController::State& GameController::stateBehindPause() {
    return _state == State::Pause ? _lastState : _state;
}

// Reveal routines are not stopped here; one that ends during the pause writes its result to
// _lastState.
void GameController::PauseGame() {
    _lastState = _state;
    _state = State::Pause;
    if (!isPlayTutorial() && _handTutorialTweener) _handTutorialTweener->paused = true;
}

void GameController::ResumeGame() {
    // This may differ from the state at the time of the pause, since _lastState can be changed
    // meanwhile.
    _state = _lastState;
    if (!isPlayTutorial() && _handTutorialTweener) _handTutorialTweener->paused = false;
}

void GameController::GoNextLevel() {
    if (auto* dialogs = Framework::DialogManager::GetInstance()) dialogs->Close();
    // Not added to _revealRoutines: startGame stops the routines in that list, and this one is
    // what calls it.
    StartRoutine(nextLevelRoutine());
}

Engine::Routine GameController::nextLevelRoutine() {
    co_await Engine::WaitSeconds{NextLevelDelay};
    _stageCreator.Clear();
    startStageOrReport();
}

void GameController::addStateReporter() {
    Engine::StateReport::remove(_stateReporter);
    // Holds a handle rather than this, so a report asked for after the controller is gone writes
    // nothing.
    _stateReporter = Engine::StateReport::add([self = handle<GameController>()](Engine::Json::Value& state) {
        const GameController* controller = self.get();
        const Engine::Camera* camera = Engine::Camera::main();
        if (!controller || !camera) return;
        // Before the first stage the mode is None and has no level name to build, so the level is
        // reported empty.
        state["game"] = {{"state", stateName(controller->_state)},
                         {"level", controller->_stageCreator.StageMode() == Progress::StageMode::None
                                       ? ""
                                       : controller->LevelName()},
                         {"line", controller->_historyPanel.size()},
                         {"cells", controller->_countPanel}};
        const float height = static_cast<float>(Engine::Screen::height());
        Engine::Json::Value cells = Engine::Json::Value::array();
        for (const Panel* panel : livePanels()) {
            const Engine::Vec3 at = camera->worldToScreenPoint(panel->node().position());
            // A node's position is its cell's centre, hence the half side taken off below: at 100
            // pixels per unit and scale 0.9 the side is 90, and the rectangle starts 45 pixels
            // left of and below the centre.
            const float side = camera->pixelsPerUnit() * panel->node().lossyScale().x;
            const Engine::Rect rect{at.x - side / 2, at.y - side / 2, side, side};
            cells.push_back({{"order", panel->OrderNum()},
                             {"drawn", panel->IsDraw()},
                             {"rect", Engine::StateReport::topLeftRect(rect, height)}});
        }
        state["cells"] = std::move(cells);
        if (const GameCamera* fitted = controller->_gameCamera.get()) {
            // The frame kept for the largest stage: what the HUD must leave free.
            const Engine::Rect frame = fitted->Frame();
            // Opposite corners are projected and subtracted to get the size in pixels. For a grid
            // of six by eight they are (-0.5, -0.5) and (5.5, 7.5), since cell centres lie on
            // whole numbers.
            const Engine::Vec3 low = camera->worldToScreenPoint({frame.x, frame.y, 0});
            const Engine::Vec3 high = camera->worldToScreenPoint({frame.x + frame.w, frame.y + frame.h, 0});
            state["grid"] = {{"frame", Engine::StateReport::topLeftRect(
                                           {low.x, low.y, high.x - low.x, high.y - low.y}, height)}};
        }
    });
}

} // namespace Core
