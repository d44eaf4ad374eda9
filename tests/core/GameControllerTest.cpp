/*
 * Plays whole stages in the game's world on a headless screen: it feeds in touches, keys and time
 * and reads back the line, the sounds, the hints and the stored progress. A test writes or copies
 * a stage file, calls open() to store the stage's address and build the world, and waits with
 * untilPlay() until the controller accepts input. After that finger(), drag() and reported keys
 * move the line, with frames run between them. Completing a stage opens a probe dialog that stands
 * where the real one would be and keeps the data it was given.
 */
#include "CoreFixture.h"

#include "analytics/TrackingManager.h"
#include "core/GameController.h"
#include "core/GameWorldLayout.h"
#include "core/StageCreator.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/DialogController.h"
#include "framework/DialogManager.h"
#include "framework/Template.h"
#include "progress/PreferenceHelper.h"
#include "progress/ProfileService.h"
#include "progress/StageModeExtension.h"
#include "screens/game/GamePuzzleHost.h"
#include "screens/levelcomplete/LevelCompleteData.h"
#include "services/G.h"

#include <algorithm>
#include <set>

using Core::GameController;
using Core::Panel;
using Progress::PreferenceHelper;
using Progress::StageMode;
using State = GameController::State;

namespace {
// Stands in the dialog manager's map for the level complete dialog; keeps what it was opened with.
class ProbeLevelComplete : public Framework::DialogController {
public:
    // Static because the template creates the dialog when the manager asks for it, where a test
    // has no hold on the object. The entries are copies and outlast their dialog; SetUp empties
    // the list.
    static inline std::vector<Screens::LevelCompleteData> opened;

protected:
    void onCreate(std::shared_ptr<Framework::DialogData> data) override {
        opened.push_back(*std::dynamic_pointer_cast<Screens::LevelCompleteData>(data));
    }
};

// The game's world on the headless screen with a profile, a dialog manager and the stored stage
// address; the finger touches cells where the camera shows them.
class GameTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Events go to the cloud file only, where the completion test looks for them.
        Analytics::TrackingManager::Init({true, false, true});
        ProbeLevelComplete::opened.clear();
        Services::G::SetProfileService(std::make_shared<Progress::ProfileService>());
        Engine::Node* dialogRoot = Engine::Node::create("Dialogs");
        Engine::Node* loading = Engine::Node::create("Loading", dialogRoot);
        dialogs = dialogRoot->addComponent<Framework::DialogManager>(*dialogRoot, *loading);
        // The template is a recipe that runs when the dialog is opened, so nothing of the probe
        // exists before a stage is complete.
        Framework::Template::Add("Test/LevelComplete", [](Engine::Node* parent) {
            Engine::Node* node = Engine::Node::create("LevelComplete", parent);
            node->addComponent<ProbeLevelComplete>();
            return node;
        });
        // The first name is the one the controller opens the dialog by, the second leads to the
        // template above; both have to match.
        dialogs->Register("LevelComplete", "Test/LevelComplete");
    }
    void TearDown() override {
        Services::G::Reset();
        Analytics::TrackingManager::Reset();
        CoreTest::TearDown();
    }

    // Stores the address and builds the world; its controller starts the stage in the next frame.
    void open(StageMode mode, int level, int stage) {
        // The address is stored before the world is built, because the controller takes the stage
        // to load from these preferences. After the one frame at the end the stage is loaded but
        // still in Ready.
        PreferenceHelper::SetLastPlayMode(mode);
        PreferenceHelper::SetLastLevel(level);
        PreferenceHelper::SetLastStageNumber(stage);
        controller = &Core::GameWorldLayout::Create(nullptr, std::make_shared<Screens::GamePuzzleHost>());
        step();
    }
    void openPlayable(const std::string& file, int stage = 1) {
        // The file's name has to agree with the address that open() stores: stage 2 is written as
        // Beginner_1_2.
        writeStage("Beginner_1_" + std::to_string(stage), file);
        open(StageMode::Beginner, 1, stage);
        untilPlay();
    }
    void untilPlay() {
        // Bounded to 60 frames, two seconds at 30 a second, so that a stage that never starts
        // fails the test and does not hang it.
        for (int i = 0; i < 60 && controller->CurrentState() != State::Play; ++i)
            step();
        // A failed ASSERT in a helper leaves only the helper; the calling test runs on with the
        // failure recorded.
        ASSERT_EQ(controller->CurrentState(), State::Play);
    }

    Panel& cell(int order) {
        // Looked up afresh on every call, since the next stage may use the same cells again with
        // other numbers.
        for (Panel* panel : grid().getComponentsInChildren<Panel>())
            if (panel->OrderNum() == order) return *panel;
        throw std::runtime_error("no cell " + std::to_string(order));
    }
    Engine::Node& grid() { return *root("Grid"); }
    Engine::Node* root(const std::string& name) {
        // Searches the top level of the scene only and gives null for a missing name, which
        // callers dereference unchecked.
        for (const auto& node : app.activeScene().roots())
            if (node->name() == name) return node.get();
        return nullptr;
    }
    void finger(int order, Engine::TouchPhase phase) {
        // Going through the camera puts the touch on the centre of the cell wherever the layout
        // has placed it.
        const Engine::Vec3 at = Engine::Camera::main()->worldToScreenPoint(cell(order).node().position());
        app.input().report(0, at.xy(), phase);
        // One frame for each report, so the controller sees every phase by itself.
        step();
    }
    // One finger from the first cell through the others, lifted on the last.
    void drag(std::initializer_list<int> orders) {
        // The list must not be empty. With a single cell the loop is skipped and the drag becomes
        // a tap: began and ended on the same cell.
        auto it = orders.begin();
        finger(*it, Engine::TouchPhase::Began);
        for (++it; it != orders.end(); ++it)
            finger(*it, Engine::TouchPhase::Moved);
        finger(*(orders.end() - 1), Engine::TouchPhase::Ended);
    }
    std::vector<int> line() const {
        std::vector<int> orders;
        for (const Panel* panel : controller->HistoryPanel())
            orders.push_back(panel->OrderNum());
        return orders;
    }
    std::set<int> hinted() {
        std::set<int> orders;
        for (Panel* panel : grid().getComponentsInChildren<Panel>())
            if (panel->Parts().objHintContainer->activeSelf()) orders.insert(panel->OrderNum());
        return orders;
    }
    // Called before the stage opens by the tests that do not want the tutorial, which would reveal
    // the solution and show the hand by itself.
    void passTutorial() { Services::G::ProfileService()->PassTutorial(); }

    Framework::DialogManager* dialogs = nullptr;
    GameController* controller = nullptr;
};

// Both ends are included: range(2, 6) holds five numbers, the cells that one hint reveals.
std::set<int> range(int from, int to) {
    std::set<int> orders;
    for (int i = from; i <= to; ++i)
        orders.insert(i);
    return orders;
}
} // namespace

TEST_F(GameTest, AFingerDraggedThroughAShippedStageCompletesItAndRecordsTheCompletion) {
    const auto shipped = shippedResources() / "Levels" / "Beginner_1_1";
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    // The shipped stage is copied into the test's own resources, where the game looks for it under
    // the same address.
    std::filesystem::copy_file(shipped, folder / "resources" / "Levels" / "Beginner_1_1");
    passTutorial();
    open(StageMode::Beginner, 1, 1);
    EXPECT_EQ(controller->CurrentState(), State::Ready);
    EXPECT_EQ(played(), Strings{"open_stage"});
    untilPlay();

    forgetSounds();
    const int count = controller->CountPanel();
    // The drag below names cells 1 to 4, so a shipped stage of another size has to stop the test
    // here.
    ASSERT_EQ(count, 4);
    drag({1, 2, 3, 4});
    EXPECT_EQ(controller->CurrentState(), State::Complete);
    // Every cell but the last plays its step of the climb; the last one the completion.
    EXPECT_EQ(played(), (Strings{"draw_panel_02", "draw_panel_03", "line_complete"}));
    EXPECT_TRUE(ProbeLevelComplete::opened.empty()) << "the dialog waits for the shrink";

    // Longer than the shrink, whose end opens the dialog and records the completion.
    advance(0.4f);
    ASSERT_EQ(ProbeLevelComplete::opened.size(), 1u);
    const auto& data = ProbeLevelComplete::opened.front();
    EXPECT_EQ(data.Mode, StageMode::Beginner);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.StageNumber, 1);
    // The stored states count from zero, so stage 1 is at index 0.
    EXPECT_TRUE(Progress::StageModeExtension::GetCompleteState(StageMode::Beginner, 1).at(0));
    EXPECT_EQ(Services::G::ProfileService()->CompleteStages(), 1);
    EXPECT_EQ(Services::G::ProfileService()->StartGameCount(), 1);

    // The cloud file is read as plain text, as it is enough here that the names of both events and
    // the level occur.
    std::ifstream events(folder / "data" / "analytics.jsonl");
    std::string text{std::istreambuf_iterator<char>(events), {}};
    EXPECT_NE(text.find("START_LEVEL"), std::string::npos);
    EXPECT_NE(text.find("COMPLETE_LEVEL"), std::string::npos);
    EXPECT_NE(text.find("Beginner_1_1"), std::string::npos);
}

// A phone kills apps in the background, and a browser tab may close a moment after the last
// cell: the completion is recorded before the shrink has ended, and is not made twice.
TEST_F(GameTest, GoingToTheBackgroundDuringTheCompletionsShrinkRecordsItAtOnce) {
    std::filesystem::copy_file(shippedResources() / "Levels" / "Beginner_1_1",
                               folder / "resources" / "Levels" / "Beginner_1_1");
    passTutorial();
    open(StageMode::Beginner, 1, 1);
    untilPlay();
    drag({1, 2, 3, 4});
    ASSERT_EQ(controller->CurrentState(), State::Complete);
    // Going to the background does not wait for the shrink: the dialog opens within this call,
    // with no frame run in between.
    app.pause(true);
    ASSERT_EQ(ProbeLevelComplete::opened.size(), 1u);
    // Recorded, which writes the store at once.
    EXPECT_TRUE(Progress::StageModeExtension::GetCompleteState(StageMode::Beginner, 1).at(0));
    app.pause(false);
    // Lets the shrink run past its end, the moment at which a second completion would be made.
    advance(0.4f);
    EXPECT_EQ(ProbeLevelComplete::opened.size(), 1u) << "the shrink's end adds nothing";
}

TEST_F(GameTest, AnyLineCoveringEveryCellCompletesNotOnlyTheStoredSolution) {
    passTutorial();
    // 1 2 3
    // 6 5 4    drawn instead as 1 6 5 2 3 4
    openPlayable("[[1,2,3],[6,5,4]]");
    // Every step goes to a neighbour: down from 1 to 6, right to 5, up to 2, right to 3, down to
    // 4. Completion depends on all six cells being covered, not on their numbers being in order.
    drag({1, 6, 5, 2, 3, 4});
    EXPECT_EQ(line(), (std::vector<int>{1, 6, 5, 2, 3, 4}));
    EXPECT_EQ(controller->CurrentState(), State::Complete);
}

TEST_F(GameTest, ASkippedCellDrawsNothingUntilTheFingerIsBackNextToTheEnd) {
    passTutorial();
    openPlayable("[[1,2,3,4]]");
    // Cell 1 is in the line from the beginning, so a touch on 2 extends it at once.
    finger(2, Engine::TouchPhase::Began); // any free neighbour of the end, not only the end
    EXPECT_EQ(line(), (std::vector<int>{1, 2}));
    // Cell 4 does not touch the end at 2, so it is ignored and cell 3 is not filled in on the way.
    finger(4, Engine::TouchPhase::Moved);
    EXPECT_EQ(line(), (std::vector<int>{1, 2}));
    // The same touch picks the line up again as soon as it is beside the end.
    finger(3, Engine::TouchPhase::Moved);
    EXPECT_EQ(line(), (std::vector<int>{1, 2, 3}));
    finger(3, Engine::TouchPhase::Stationary);
    finger(3, Engine::TouchPhase::Ended);
    EXPECT_EQ(line(), (std::vector<int>{1, 2, 3})) << "staying in a cell applies its rule once";
    finger(3, Engine::TouchPhase::Began);
    EXPECT_EQ(line(), (std::vector<int>{1, 2, 3})) << "a new touch on the end cuts back to it";
}

TEST_F(GameTest, AFingerMovingInsideTheEndCellPlaysItsDrawSoundOnce) {
    passTutorial();
    openPlayable("[[1,2,3,4]]");
    forgetSounds();
    finger(2, Engine::TouchPhase::Began);
    // Moves that stay inside cell 2, a little off its centre each time.
    const Engine::Vec3 centre = Engine::Camera::main()->worldToScreenPoint(cell(2).node().position());
    // Each offset arrives as a separate move in its own frame, so applying the cell's rule again
    // would add a sound to the list below.
    for (float dx : {3.f, -3.f, 5.f}) {
        app.input().report(0, {centre.x + dx, centre.y + dx}, Engine::TouchPhase::Moved);
        step();
    }
    EXPECT_EQ(played(), Strings{"draw_panel_02"});
    EXPECT_EQ(line(), (std::vector<int>{1, 2}));
}

TEST_F(GameTest, ArrowKeysAndWasdMoveTheLinesEndWithTheFingersRulesSoundsAndCompletion) {
    passTutorial();
    // 1 2 3      row 1
    // 6 5 4      row 0
    openPlayable("[[1,2,3],[6,5,4]]");
    forgetSounds();
    const auto press = [this](Engine::Key key) {
        app.input().reportKey(key);
        step();
    };
    // Cell 1 is in the top left corner, so neither key has a cell to go to; they change nothing
    // and make no sound.
    press(Engine::Key::Up); // no cell above the start
    press(Engine::Key::Left);
    EXPECT_EQ(line(), std::vector<int>{1});
    EXPECT_TRUE(played().empty());
    // Arrows and letters mix freely: Right leads to 2, D to 3, and S down to 4.
    press(Engine::Key::Right);
    press(Engine::Key::D);
    press(Engine::Key::S);
    EXPECT_EQ(line(), (std::vector<int>{1, 2, 3, 4}));
    press(Engine::Key::Up); // onto the cell before the end: cut back to it
    EXPECT_EQ(line(), (std::vector<int>{1, 2, 3}));
    press(Engine::Key::Backspace);
    EXPECT_EQ(line(), (std::vector<int>{1, 2}));
    // Growing the line plays the step of its new length, 02, 03 and 04. Cutting is numbered
    // differently: going from four cells to three plays 05, and from three to two plays 04.
    EXPECT_EQ(played(),
              (Strings{"draw_panel_02", "draw_panel_03", "draw_panel_04", "draw_panel_05", "draw_panel_04"}));
    // From cell 2 the keys lead right to 3, down to 4, then left to 5 and 6, which covers the
    // grid.
    for (Engine::Key key : {Engine::Key::Right, Engine::Key::Down, Engine::Key::A, Engine::Key::Left})
        press(key);
    EXPECT_EQ(line(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(controller->CurrentState(), State::Complete);
    EXPECT_EQ(played().back(), "line_complete");
    press(Engine::Key::Backspace);
    EXPECT_EQ(line().size(), 6u) << "a finished stage takes no key";
}

// Keys pressed in one frame reach the controller one after another; the stage that one of
// them (or the finger before them) completes takes none of the rest.
TEST_F(GameTest, KeysLeftInTheFrameAfterTheStageIsCompleteChangeNothing) {
    passTutorial();
    openPlayable("[[1,2,3]]");
    // The second Right completes the stage. Were the rest obeyed, Left would cut the line back to
    // 2 and the last Right would complete the stage again.
    for (Engine::Key key : {Engine::Key::Right, Engine::Key::Right, Engine::Key::Left, Engine::Key::Right})
        app.input().reportKey(key);
    step();
    EXPECT_EQ(line(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(controller->CurrentState(), State::Complete);
    advance(0.4f);
    EXPECT_EQ(ProbeLevelComplete::opened.size(), 1u) << "the stage completes once";

    writeStage("Beginner_1_2", "[[1,2]]");
    // The controller loads whatever address is stored when it moves on, so the number is set
    // before GoNextLevel.
    PreferenceHelper::SetLastStageNumber(2);
    controller->GoNextLevel();
    advance(GameController::NextLevelDelay);
    untilPlay();
    // Touch and key are reported for the same frame. The finger completes the two-cell stage, so
    // Backspace has to find it closed.
    app.input().report(0, Engine::Camera::main()->worldToScreenPoint(cell(2).node().position()).xy(),
                       Engine::TouchPhase::Began);
    app.input().reportKey(Engine::Key::Backspace);
    step();
    EXPECT_EQ(line(), (std::vector<int>{1, 2})) << "a key after the finger that completed the stage";
    EXPECT_EQ(controller->CurrentState(), State::Complete);
}

// A key acts on a cell only where a finger could touch it: under UI that takes touches (a
// dialog's veil, the scene fade, a loading cover, an advert) neither reaches the line.
TEST_F(GameTest, AKeyReachesOnlyACellThatAFingerCouldTouch) {
    passTutorial();
    // 1 2 3      row 1
    // 6 5 4      row 0
    openPlayable("[[1,2,3],[6,5,4]]");
    const auto press = [this](Engine::Key key) {
        app.input().reportKey(key);
        step();
    };
    press(Engine::Key::Right);
    ASSERT_EQ(line(), (std::vector<int>{1, 2}));

    namespace Ui = Engine::Ui::UiBuilder;
    Engine::Node& layer = Ui::canvas(nullptr, "Cover", 100).node();
    // The image filling the layer is what takes the touches.
    Ui::fill(layer, "Veil").node().addComponent<Engine::Ui::Image>();
    step();
    // Without the cover Right would extend the line to 3 and Backspace would cut it to 1, so both
    // directions are tested.
    for (const Engine::Key key : {Engine::Key::Right, Engine::Key::Backspace}) {
        press(key);
        EXPECT_EQ(line(), (std::vector<int>{1, 2})) << "under a cover that takes touches";
    }
    finger(3, Engine::TouchPhase::Began);
    finger(3, Engine::TouchPhase::Ended);
    EXPECT_EQ(line(), (std::vector<int>{1, 2})) << "a finger, the same";

    // The group sits on the parent and speaks for the veil below it: the picture stays but touches
    // pass through.
    layer.addComponent<Engine::Ui::CanvasGroup>()->blocksRaycasts = false;
    press(Engine::Key::Right);
    EXPECT_EQ(line(), (std::vector<int>{1, 2, 3})) << "under a cover that lets touches through";

    // A strip over cell 4 alone: the key onto it does nothing, one onto another cell still acts.
    const Engine::Vec3 four = Engine::Camera::main()->worldToScreenPoint(cell(4).node().position());
    const float w = float(Engine::Screen::width()), h = float(Engine::Screen::height());
    // The first cover is switched off, so that the strip is the only thing in the way.
    layer.setActive(false);
    auto& strip = Ui::rect(Ui::canvas(nullptr, "Strip", 100).node(), "OverCellFour");
    // Anchors are fractions of the screen, so the pixel position is divided by its size. With a
    // zero sizeDelta the rectangle is exactly the anchored area, 4 by 4 pixels around the centre
    // of cell 4, which is the point that counts for a key.
    strip.anchorMin = {(four.x - 2) / w, (four.y - 2) / h};
    strip.anchorMax = {(four.x + 2) / w, (four.y + 2) / h};
    strip.sizeDelta = {0, 0};
    strip.node().addComponent<Engine::Ui::Image>();
    step();
    press(Engine::Key::Down);
    EXPECT_EQ(line(), (std::vector<int>{1, 2, 3})) << "onto the cell under the strip";
    // Backspace leads back to cell 2, which the strip does not cover, so it still works although
    // the end stands next to the strip.
    press(Engine::Key::Backspace);
    EXPECT_EQ(line(), (std::vector<int>{1, 2}));
}

TEST_F(GameTest, TouchesOutsidePlayChangeNothing) {
    passTutorial();
    writeStage("Beginner_1_1", "[[1,2,3,4]]");
    open(StageMode::Beginner, 1, 1);
    finger(2, Engine::TouchPhase::Began);
    finger(2, Engine::TouchPhase::Ended);
    EXPECT_EQ(line(), std::vector<int>{1}) << "Ready";
    untilPlay();

    controller->PauseGame();
    finger(2, Engine::TouchPhase::Began);
    finger(2, Engine::TouchPhase::Ended);
    EXPECT_EQ(line(), std::vector<int>{1}) << "Pause";
    controller->ResumeGame();
    EXPECT_EQ(controller->CurrentState(), State::Play);

    drag({2});
    controller->ShowHint();
    EXPECT_EQ(line(), std::vector<int>{1}) << "the hint cuts the line at once";
    finger(2, Engine::TouchPhase::Began);
    finger(2, Engine::TouchPhase::Ended);
    EXPECT_EQ(line(), std::vector<int>{1}) << "Hint";
    // A hint has five waits of three frames each, about 0.5 s in all, so 0.6 s sees it through.
    advance(0.6f);
    EXPECT_EQ(controller->CurrentState(), State::Play);

    drag({2, 3, 4});
    EXPECT_EQ(controller->CurrentState(), State::Complete);
    // During play this touch would cut the line back to 3.
    finger(3, Engine::TouchPhase::Began);
    EXPECT_EQ(line(), (std::vector<int>{1, 2, 3, 4})) << "Complete";
}

TEST_F(GameTest, HintsRevealFiveCellsEachOneByOneAndCutTheLineBack) {
    passTutorial();
    // A 3 x 4 serpentine of twelve cells.
    openPlayable("[[12,11,10],[7,8,9],[6,5,4],[1,2,3]]");
    drag({1, 2, 3});
    forgetSounds();
    controller->ShowHint();
    EXPECT_EQ(controller->CurrentState(), State::Hint);
    EXPECT_EQ(line(), std::vector<int>{1});
    EXPECT_EQ(played(), Strings{"hint"}) << "the cut itself is silent";
    // Each wait ends at the first frame after its 0.07 s: every third frame at 30 per second.
    advance(0.1f);
    EXPECT_EQ(hinted(), range(2, 2));
    // 0.4 s into the hint four of the five steps are over, so cells 2 to 5 are marked and the last
    // is still to come.
    advance(0.3f);
    EXPECT_EQ(hinted(), range(2, 5));
    EXPECT_EQ(controller->CurrentState(), State::Hint);
    advance(0.1f);
    EXPECT_EQ(hinted(), range(2, 6));
    EXPECT_EQ(controller->CurrentState(), State::Play);

    // The second hint goes on where the first one stopped and adds cells 7 to 11; cell 12 is left
    // unmarked.
    controller->ShowHint();
    advance(0.6f);
    EXPECT_EQ(hinted(), range(2, 11));
    // The route mark sits on the cell before a revealed one: with 2 to 11 revealed it is on 1 to
    // 10, and 11 gets none because 12 is still hidden.
    for (int order = 1; order <= 10; ++order)
        EXPECT_TRUE(cell(order).Parts().objHintRouteContainer->activeSelf()) << order;
    EXPECT_FALSE(cell(11).Parts().objHintRouteContainer->activeSelf());
}

TEST_F(GameTest, OnAFourCellStageTheSecondHintShowsNothingNewButStillCutsTheLine) {
    passTutorial();
    openPlayable("[[1,2],[4,3]]");
    controller->ShowHint();
    advance(0.35f); // three reveals done; the hint still waits out its five steps
    EXPECT_EQ(hinted(), range(2, 4));
    EXPECT_EQ(controller->CurrentState(), State::Hint);
    advance(0.2f);
    EXPECT_EQ(controller->CurrentState(), State::Play);

    drag({2});
    // Cells 2 to 4 are already marked, so this hint has nothing to add, yet it cuts the line and
    // holds the state for its full time.
    controller->ShowHint();
    EXPECT_EQ(line(), std::vector<int>{1});
    advance(0.6f);
    EXPECT_EQ(hinted(), range(2, 4));
    EXPECT_EQ(controller->CurrentState(), State::Play);
}

TEST_F(GameTest, TheTutorialHandTracesTheSolutionFreezesInPauseAndGoesAtTheFirstTouch) {
    // The tutorial is left on here. Cells 1 to 3 form a row with 4 below 3, so the last leg of the
    // hand goes downwards.
    openPlayable("[[1,2,3],[0,0,4]]");
    Engine::Node& hand = *root("HandTutorial");
    EXPECT_FALSE(hand.activeSelf()) << "hidden while the solution is revealed";
    // The hand appears only after the reveal; the bound of 30 frames keeps a hand that never comes
    // from hanging the test.
    for (int i = 0; i < 30 && !hand.activeSelf(); ++i)
        step();
    EXPECT_EQ(hinted(), range(2, 4));
    ASSERT_TRUE(hand.activeSelf());
    // Tweens made in a frame's routines already move in that frame: 1/12 of the way.
    constexpr float oneFrame = 0.09f;
    EXPECT_NEAR(hand.position().x, cell(1).node().position().x, oneFrame);
    EXPECT_EQ(hand.position().y, cell(1).node().position().y);
    advance(0.4f);
    EXPECT_NEAR(hand.position().x, cell(2).node().position().x, oneFrame);
    advance(0.4f);
    EXPECT_NEAR(hand.position().x, cell(3).node().position().x, oneFrame);
    // Half a leg: the hand has left cell 3 but has not reached 4.
    advance(0.2f);
    EXPECT_LT(hand.position().y, cell(3).node().position().y) << "on its way down to the fourth cell";
    // This ends the third leg, 1.2 s after the start, and the hand is back at cell 1 for the next
    // pass.
    advance(0.2f);
    EXPECT_NEAR(hand.position().x, cell(1).node().position().x, oneFrame)
        << "each pass starts at the start cell";
    EXPECT_EQ(hand.position().y, cell(1).node().position().y);

    controller->PauseGame();
    // A copy, so the comparison after the pause is with the old place and not with the hand
    // itself.
    const Engine::Vec3 frozen = hand.position();
    advance(0.3f);
    EXPECT_EQ(hand.position(), frozen);
    controller->ResumeGame();
    advance(0.2f);
    EXPECT_NE(hand.position(), frozen);

    // The touch that hides the hand is also played: it draws cell 2.
    finger(2, Engine::TouchPhase::Began);
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_EQ(line(), (std::vector<int>{1, 2}));
}

// A pause that begins while the start cell appears or a hint reveals must not leave the stage
// unplayable once the game resumes.
TEST_F(GameTest, APauseDuringTheStartAnimationOrAHintResumesIntoPlay) {
    passTutorial();
    writeStage("Beginner_1_1", "[[1,2,3],[6,5,4]]");
    open(StageMode::Beginner, 1, 1);
    ASSERT_EQ(controller->CurrentState(), State::Ready);
    controller->PauseGame();
    advance(1.f); // the start cell appears during the pause
    EXPECT_EQ(controller->CurrentState(), State::Pause) << "play began under the pause dialog";
    // Resuming leads to Play and not back to Ready, because the animation that would have left
    // Ready ended during the pause.
    controller->ResumeGame();
    EXPECT_EQ(controller->CurrentState(), State::Play);

    controller->ShowHint();
    // One frame puts the hint under way, so the pause falls in the middle of its reveals.
    step();
    controller->PauseGame();
    advance(0.6f); // the hint ends during the pause
    // Going back to the state from before the pause would mean Hint, with no reveal left to end
    // it.
    controller->ResumeGame();
    EXPECT_EQ(controller->CurrentState(), State::Play);
    // A real touch, since the state alone would not prove that the line can be drawn again.
    finger(2, Engine::TouchPhase::Began);
    EXPECT_EQ(line(), (std::vector<int>{1, 2}));
}

// The cells may finish appearing while a hint tapped meanwhile still reveals: play begins when
// that hint ends, so the screen does not take a second hint for the same cells.
TEST_F(GameTest, AHintTappedWhileTheCellsAppearEndsBeforePlayBegins) {
    passTutorial();
    writeStage("Beginner_1_1", "[[1,2,3],[6,5,4]]");
    open(StageMode::Beginner, 1, 1);
    // Far enough into the opening for its end to fall inside the hint, but still in Ready.
    advance(0.3f);
    ASSERT_EQ(controller->CurrentState(), State::Ready);
    controller->ShowHint();
    // The hint needs about 0.5 s and has had 0.25, so the end of the opening must not switch to
    // Play yet.
    advance(0.25f); // the start cell's fill has grown; the hint has cells left to show
    EXPECT_EQ(controller->CurrentState(), State::Hint);
    // 0.55 s after the hint began it is over: cells 2 to 6 are marked and play starts.
    advance(0.3f);
    EXPECT_EQ(hinted(), range(2, 6));
    EXPECT_EQ(controller->CurrentState(), State::Play);
}

TEST_F(GameTest, AStageFinishedBeforeItsTutorialRevealEndedGetsNoHand) {
    openPlayable("[[1,2,3]]");
    // The third frame of this drag completes the stage, before the tutorial has marked a cell.
    drag({1, 2, 3});
    ASSERT_EQ(controller->CurrentState(), State::Complete);
    // Time enough for the two reveals of this stage, had they been allowed to go on.
    advance(0.3f);
    EXPECT_FALSE(root("HandTutorial")->activeSelf());
    EXPECT_TRUE(hinted().empty()) << "a reveal waiting when the stage completed marks a shrinking cell";
    EXPECT_EQ(controller->CurrentState(), State::Complete);
}

TEST_F(GameTest, TheTutorialPassesOnlyOnAStageNumberedThreeOrHigherAndTheNextStageFollows) {
    // Written ahead of time, for GoNextLevel to find. It stands upright where stage 2 lies flat,
    // so the cells have to be laid out anew.
    writeStage("Beginner_1_3", "[[1],[2]]");
    openPlayable("[[1,2]]", 2);
    drag({1, 2});
    advance(0.4f);
    EXPECT_FALSE(Services::G::ProfileService()->IsPlayTutorial()) << "stage 2 keeps the tutorial";
    // The open dialog is asserted so that the check after GoNextLevel shows it being closed.
    ASSERT_EQ(dialogs->Dialogs().size(), 1u);

    PreferenceHelper::SetLastStageNumber(3); // what the level complete dialog does
    controller->GoNextLevel();
    EXPECT_TRUE(dialogs->Dialogs().empty());
    // The two advances enclose the delay of 0.6 s: at 0.5 the old stage still stands, at 0.65 the
    // new one is loaded.
    advance(0.5f);
    EXPECT_EQ(controller->CurrentState(), State::Complete) << "the next stage waits 0.6 s";
    advance(0.15f);
    EXPECT_EQ(controller->CurrentState(), State::Ready);
    EXPECT_EQ(controller->Creator().StageNumber(), 3);
    EXPECT_EQ(controller->LevelName(), "Beginner_1_3");
    EXPECT_EQ(line(), std::vector<int>{1});
    EXPECT_EQ(shownBy(cell(2)), Shown{}) << "a reused cell starts undrawn";
    // The cell was drawn in the stage before, so besides its marks its colour has to be set for
    // the new stage.
    EXPECT_EQ(cell(2).Parts().objDraw->getComponent<Engine::SpriteRenderer>()->color(),
              controller->PanelColor());

    untilPlay();
    drag({1, 2});
    EXPECT_TRUE(Services::G::ProfileService()->IsPlayTutorial()) << "stage 3 passes it";
    // Counts stages started, here 2 and 3, and not worlds built.
    EXPECT_EQ(Services::G::ProfileService()->StartGameCount(), 2);
}

TEST_F(GameTest, AStageFileThatCannotBeLoadedIsReportedAndNothingIsPlayable) {
    passTutorial();
    std::vector<std::string> reported;
    // No file was written for this address, so loading fails in the first frame.
    open(StageMode::Master, 5, 100);
    ASSERT_TRUE(controller->StageLoadFailure().has_value());
    EXPECT_NE(controller->StageLoadFailure()->find("Levels/Master_5_100"), std::string::npos);
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(controller->CurrentState(), State::Ready);
    EXPECT_TRUE(grid().getComponentsInChildren<Panel>().empty());
    // A full second would be enough for a normal opening; without a stage the controller stays in
    // Ready.
    advance(1);
    EXPECT_EQ(controller->CurrentState(), State::Ready);

    // The same stage fixed, then the next one broken: the failure comes as an event too.
    writeStage("Master_5_100", "[[1,2]]");
    // The stored address has not changed, so moving on loads the same stage again, now with a
    // file, and a successful load clears the failure.
    controller->GoNextLevel();
    advance(0.7f);
    EXPECT_FALSE(controller->StageLoadFailure().has_value());
    EXPECT_EQ(controller->LevelName(), "Master_5_100");
    // The first failure came before anyone could subscribe and had to be read from
    // StageLoadFailure; a subscriber added now hears the next one.
    controller->OnStageLoadFailed.add([&reported](const std::string& why) { reported.push_back(why); });
    // Without a cell numbered 1 the line has nowhere to begin, so the file is refused although it
    // can be read.
    writeStage("Master_5_100", "[[2,3]]");
    controller->GoNextLevel();
    advance(0.7f);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("no start cell"), std::string::npos);
}
