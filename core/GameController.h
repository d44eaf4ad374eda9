#pragma once

#include "core/IPuzzleHost.h"
#include "core/Panel.h"
#include "core/StageCreator.h"
#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Key.h"
#include "engine/Routine.h"
#include "engine/Vec3.h"
#include "framework/Singleton.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Node;
class Sequence;
} // namespace Engine
namespace Framework {
class Template;
}

namespace Core {

class GameCamera;
class InputController;

// Runs one stage at a time on the game screen: builds it from the stored stage address, applies
// the cells' drawing rules to the touches of the input controller, completes the stage when the
// line covers every cell, reveals hints, shows the tutorial hand, pauses and resumes, and starts
// the next stage when the level complete dialog asks for it.
class GameController : public Framework::Singleton<GameController> {
public:
    enum class State { Ready = 0, Play = 1, Pause = 2, Hint = 3, Complete = 4 };

    struct Layout {
        GameCamera* gameCamera = nullptr;
        InputController* input = nullptr;
        // The grid root the cells are placed under.
        Engine::Node* objParent = nullptr;
        std::shared_ptr<Framework::Template> panelTemplate;
        Engine::Node* handTutorial = nullptr;
        // Sounds and the level complete record; none: silent, and the dialog opens without one.
        std::shared_ptr<IPuzzleHost> host;
    };

    // Cells revealed by one hint.
    static constexpr int HintCellCount = 5;
    // Seconds between two revealed cells.
    static constexpr float HintRevealInterval = 0.07f;
    // Seconds the tutorial hand takes from one cell to the next.
    static constexpr float HandMoveSeconds = 0.4f;
    // Seconds between closing the level complete dialog and the next stage.
    static constexpr float NextLevelDelay = 0.6f;

    explicit GameController(Layout layout);

    Engine::Color PanelColor() const { return _panelColor; }
    int CountPanel() const { return _countPanel; }
    State CurrentState() const { return _state; }
    const Panel::History& HistoryPanel() const { return _historyPanel; }
    const StageCreator& Creator() const { return _stageCreator; }
    // "Beginner_2_17" for the stage being played.
    std::string LevelName() const;

    // Reveals the next cells of the stored solution (the caller has spent the hint).
    void ShowHint();
    void PauseGame();
    void ResumeGame();
    // Closes the level complete dialog and starts the next stored stage a moment later.
    void GoNextLevel();
    void CallbackFinishStartAnimation();
    void CallbackFinishCompleteAnimation();

    // Builds the stage at the stored address. Throws StageLoadError when its file is missing or
    // cannot be played; the grid is then empty and no touch is processed.
    void startGame();
    // Why the last stage start failed, if it did. The controller starts stages itself (when it
    // starts, and after GoNextLevel); the game screen reads this, or listens to
    // OnStageLoadFailed, to go back instead of showing an empty grid.
    const std::optional<std::string>& StageLoadFailure() const { return _stageLoadFailure; }
    Engine::Event<const std::string&> OnStageLoadFailed;

    // The first touch's screen point, in pixels from the bottom-left corner.
    void handleTouch(Engine::Vec3 position);
    void touchEnd(Engine::Vec3 position);
    // The desktop's second input: an arrow key (or W, A, S, D) moves the line's end to the
    // neighbouring cell that way, extending or cutting back by the same rule as a finger;
    // Backspace cuts back one cell. A key acts only where a finger could: not on a cell under
    // anything of the UI that takes touches (a dialog, the scene fade, a loading veil, an
    // advert).
    void handleKey(Engine::Key key);

protected:
    void setup() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    // Going to the background during the completion's shrink finishes the completion at once:
    // the app may be killed there (a phone's app, a closed browser tab), and the stage must stay
    // complete.
    void onApplicationPause(bool paused) override;

private:
    void startStageOrReport();
    // A cell reached by finger or key (none: the finger stays where it was): its rule, sound
    // and the completion check.
    void reachPanel(Panel* panel);
    // Whether a touch on the cell would reach the grid rather than the UI in front of it.
    bool fingerCouldReach(const Panel& panel) const;
    void reachPanelByKey(Panel* panel);
    void gameComplete();
    void showLevelComplete();
    void hideHand();
    bool isPlayTutorial() const;
    // Cuts the line back to the start cell without a sound.
    void cutToStart();
    // Shows the next cell of the stored solution; false once the solution is fully revealed.
    bool revealNext(const std::vector<Panel*>& panels, int& order, Panel*& previous);
    void endReveal();
    void setStateBehindPause(State state);
    // The state now, or the one the resume will bring back while paused.
    State& stateBehindPause();
    Engine::Routine hintRoutine();
    Engine::Routine tutorialRoutine();
    Engine::Routine nextLevelRoutine();
    void addStateReporter();
    void playSE(IPuzzleHost::Sound sound);

    Engine::Handle<GameCamera> _gameCamera;
    Engine::Handle<InputController> _input;
    Engine::Handle<Engine::Node> _objParent;
    std::shared_ptr<Framework::Template> _panelTemplate;
    Engine::Handle<Engine::Node> _handTutorial;
    std::shared_ptr<IPuzzleHost> _host;
    StageCreator _stageCreator;
    Panel* _currentPanel = nullptr;
    Panel::History _historyPanel;
    State _state = State::Ready;
    int _hintStartOrder = 2;
    Panel* _hintPrevPanel = nullptr;
    State _lastState = State::Ready;
    // Set by the completion, so a reveal ending afterwards does not reopen play.
    bool _stageComplete = false;
    // Set once the completion has shown its dialog and been recorded.
    bool _completionFinished = false;
    std::shared_ptr<Engine::Sequence> _handTutorialTweener;
    Engine::Color _panelColor;
    int _countPanel = 0;

    std::optional<std::string> _stageLoadFailure;
    // Hint and tutorial reveals of the current stage; a new stage stops them.
    std::vector<Engine::RoutineHandle> _revealRoutines;
    std::vector<int> _inputSubscriptions;
    int _stateReporter = 0;
};

} // namespace Core
