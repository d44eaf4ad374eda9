/*
 * Checks that finger reports become touch events, that the camera is fitted to a grid of cells,
 * and that effects and rotators act on their nodes. The input tests push a phase into the app, run
 * a frame and let the controller process it, while callbacks append to one list that is compared
 * as a whole. The camera tests set up a stage through one helper and read positions back through
 * worldToScreenPoint. Cells are centred on whole world coordinates, so a 6 x 8 grid covers -0.5 to
 * 5.5 across and -0.5 to 7.5 up.
 */
#include "CoreFixture.h"

#include "core/EffectController.h"
#include "core/GameCamera.h"
#include "core/InputController.h"
#include "core/Rotator.h"
#include "engine/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/Template.h"

using Core::GameCamera;
using Core::InputController;
using Engine::TouchPhase;

namespace {
class InputTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        input = Engine::Node::create("Input")->addComponent<InputController>();
        // The callbacks append in the order they are raised, so comparing the whole list also
        // proves that no extra event came.
        input->OnTouchBegin.add([this](Engine::Vec3 p) { events.push_back({"begin", p}); });
        input->OnTouchMove.add([this](Engine::Vec3 p) { events.push_back({"move", p}); });
        input->OnTouchEnd.add([this](Engine::Vec3 p) { events.push_back({"end", p}); });
    }
    // A finger event, then the frame in which the game asks for the touch.
    void report(int finger, Engine::Vec2 at, TouchPhase phase) {
        app.input().report(finger, at, phase);
        frame();
    }
    // Called without a report, this is a frame in which a held finger rests or no finger is down.
    void frame() {
        step();
        input->Process();
    }
    struct Raised {
        std::string event;
        Engine::Vec3 point;
        bool operator==(const Raised&) const = default;
    };
    InputController* input = nullptr;
    std::vector<Raised> events;
};

class CameraTest : public CoreTest {
protected:
    // The camera fitted to a grid on a screen, with the UI layout's reference width.
    Engine::Camera& fit(Engine::Vec2 screen, Engine::Vec2 grid, float referenceWidth = 1080) {
        // The screen size is set before the fit, because the margins and the scale are worked out
        // from it.
        backend.setScreenSize(screen);
        auto* canvas = Engine::Node::create("Canvas")->addComponent<Engine::Ui::Canvas>();
        canvas->referenceResolution.x = referenceWidth;
        Engine::Node* node = Engine::Node::create("Camera");
        node->setLocalPosition({0, 0, -10});
        auto* camera = node->addComponent<Engine::Camera>();
        node->addComponent<GameCamera>(GameCamera::Layout{camera, canvas})->SetCameraView(grid);
        // The camera lives on its node, so the reference must not be used after a test destroys
        // that node.
        return *camera;
    }
};
} // namespace

TEST_F(InputTest, TheFirstTouchRaisesBeginMoveAndEndAndNothingWhileStillOrCancelled) {
    report(0, {10, 20}, TouchPhase::Began);
    frame(); // stationary
    report(0, {30, 40}, TouchPhase::Moved);
    report(0, {30, 40}, TouchPhase::Ended);
    // A second touch that is cancelled leaves a begin with no matching end, which is why the
    // expected list stops at a begin.
    report(0, {50, 60}, TouchPhase::Began);
    report(0, {50, 60}, TouchPhase::Canceled);
    frame(); // nobody touches
    EXPECT_EQ(
        events,
        (std::vector<Raised>{
            {"begin", {10, 20, 0}}, {"move", {30, 40, 0}}, {"end", {30, 40, 0}}, {"begin", {50, 60, 0}}}));
}

TEST_F(InputTest, ASecondFingerIsIgnored) {
    report(0, {10, 10}, TouchPhase::Began);
    // Finger 1 begins, moves and ends while finger 0 is held; none of it reaches the list, and
    // finger 0 still gets its own end.
    report(1, {100, 100}, TouchPhase::Began);
    report(1, {120, 100}, TouchPhase::Moved);
    report(1, {120, 100}, TouchPhase::Ended);
    report(0, {10, 10}, TouchPhase::Ended);
    EXPECT_EQ(events, (std::vector<Raised>{{"begin", {10, 10, 0}}, {"end", {10, 10, 0}}}));
}

TEST_F(CameraTest, EveryGridIsCentredOnItsColumnsInsideTheEightRowBand) {
    // A wide enough screen: eight rows fill the height between the margins.
    Engine::Camera& eight = fit({1080, 1440}, {6, 8});
    const float eightY = eight.node().position().y, eightSize = eight.orthographicSize;
    EXPECT_FLOAT_EQ(eight.node().position().x, 2.5f);
    EXPECT_EQ(eight.node().position().z, -10) << "the depth is kept";
    EXPECT_NEAR(eight.worldToScreenPoint({0, -0.5f, 0}).y, 50, 1e-3) << "bottom margin, screen pixels";
    EXPECT_NEAR(eight.worldToScreenPoint({0, 7.5f, 0}).y, 1440 - 48, 1e-3) << "top margin, reference pixels";
    eight.node().destroy();
    step();

    Engine::Camera& four = fit({1080, 1440}, {4, 4});
    EXPECT_FLOAT_EQ(four.node().position().x, 1.5f);
    // Four rows have their centre at y 1.5 instead of 3.5, so the camera sits 2 lower while the
    // scale stays the same.
    EXPECT_NEAR(four.node().position().y, eightY - 2, 1e-4);
    EXPECT_FLOAT_EQ(four.orthographicSize, eightSize) << "the same scale for every stage";
}

TEST_F(CameraTest, TheTopMarginFollowsTheLayoutsReferenceWidth) {
    // The screen is twice as wide as the reference, so the top margin of 48 reference pixels
    // becomes 96 screen pixels.
    Engine::Camera& camera = fit({1080, 1440}, {6, 8}, 540);
    EXPECT_NEAR(camera.worldToScreenPoint({0, 7.5f, 0}).y, 1440 - 96, 1e-3);
}

TEST_F(CameraTest, MarginsGivenByTheScreenKeepTheBandBetweenThemAndRefitTheStage) {
    Engine::Camera& camera = fit({1080, 1440}, {6, 8});
    auto* fitting = camera.node().getComponent<GameCamera>();
    EXPECT_EQ(fitting->DefaultMargins(), (GameCamera::Margins{50, 48}));
    // The margins are given as bottom, then top. 1440 - 200 - 300 leaves 940 pixels for eight
    // rows, 117.5 per unit, so the view is 1440 / 117.5 = 12.26 units high.
    fitting->SetMargins({200, 300});
    EXPECT_NEAR(camera.worldToScreenPoint({0, -0.5f, 0}).y, 200, 1e-3) << "the band's bottom edge";
    EXPECT_NEAR(camera.worldToScreenPoint({0, 7.5f, 0}).y, 1440 - 300, 1e-3) << "the band's top edge";
    EXPECT_FLOAT_EQ(camera.orthographicSize * 2, GameCamera::ViewHeight({1080, 1440}, {200, 300}));
    const Engine::Rect frame = fitting->Frame();
    EXPECT_EQ(frame, (Engine::Rect{-0.5f, -0.5f, 6, 8}));

    // A 2 x 4 grid has its centre at (0.5, 1.5); taking off half of 6 x 8 puts the frame's corner
    // at (-2.5, -2.5). The margins set above stay in force for the new stage, so that bottom edge
    // is still at pixel 200.
    fitting->SetCameraView({2, 4});
    EXPECT_EQ(fitting->Frame(), (Engine::Rect{-2.5f, -2.5f, 6, 8})) << "six by eight around the grid";
    EXPECT_NEAR(camera.worldToScreenPoint({0, -2.5f, 0}).y, 200, 1e-3);
}

TEST_F(CameraTest, ANarrowScreenShowsExactlySixColumnsAcross) {
    // Fitting by height would need about 110 pixels per unit, and six columns of that are wider
    // than 540. The width decides instead: 540 / 6 = 90 pixels per unit, a half height of 3 /
    // 0.5625 = 5.33.
    Engine::Camera& camera = fit({540, 960}, {6, 8});
    EXPECT_FLOAT_EQ(camera.orthographicSize, 3 / camera.aspect());
    EXPECT_NEAR(camera.worldToScreenPoint({-0.5f, 0, 0}).x, 0, 1e-3);
    EXPECT_NEAR(camera.worldToScreenPoint({5.5f, 0, 0}).x, 540, 1e-3);
}

TEST_F(CoreTest, EffectsAreCopiedByIndexUnderTheirParentAndOtherIndexesDoNothing) {
    Framework::Template::Add("Test/Effect",
                             [](Engine::Node* parent) { return Engine::Node::create("Effect", parent); });
    Engine::Node* parent = Engine::Node::create("Effects");
    auto* effects = Engine::Node::create("EffectController")->addComponent<Core::EffectController>();
    effects->EffectsParent = parent;
    effects->Effects = {Framework::Template::Load("Test/Effect")};
    // The list has one effect, so 1 is just past its end and -1 is before its start; neither may
    // add a child.
    effects->ShowEffect(1);
    effects->ShowEffect(-1);
    EXPECT_EQ(parent->childCount(), 0u);
    effects->ShowEffect(0);
    ASSERT_EQ(parent->childCount(), 1u);
    EXPECT_EQ(parent->child(0)->name(), "Effect");
}

TEST_F(CoreTest, ARotatorTurnsItsNodeBySpeedDegreesPerSecond) {
    Engine::Node* node = Engine::Node::create("Spinner");
    node->setLocalRotation(10);
    auto* slow = node->addComponent<Core::Rotator>();
    EXPECT_EQ(slow->Speed, 1);
    slow->Speed = 90;
    // One second at 90 degrees per second on top of the initial 10 gives 100. The tolerance allows
    // for rounding when the turn is added up over frames.
    advance(1);
    EXPECT_NEAR(node->localRotation(), 100, 0.01);
}

TEST_F(CameraTest, AGridLargerThanSixByEightIsShownWholeWhereTheFrameOfEveryStageIs) {
    for (const Engine::Vec2 screen : {Engine::Vec2{1080, 1440}, Engine::Vec2{540, 960}}) {
        Engine::Camera& usual = fit(screen, {6, 8});
        // The usual corners are kept as values, because the camera they come from is destroyed
        // before the larger grids are fitted.
        const Engine::Vec3 usualLow = usual.worldToScreenPoint({-0.5f, -0.5f, 0});
        const Engine::Vec3 usualHigh = usual.worldToScreenPoint({5.5f, 7.5f, 0});
        usual.node().destroy();
        step();
        for (const Engine::Vec2 grid : {Engine::Vec2{7, 8}, Engine::Vec2{6, 20}, Engine::Vec2{64, 64}}) {
            Engine::Camera& camera = fit(screen, grid);
            const Engine::Rect frame = camera.node().getComponent<GameCamera>()->Frame();
            // The frame's corners must land on the same pixels as those of a normal stage, so the
            // frame keeps the 6 to 8 shape and only its world size grows. A 6 x 20 grid, for
            // example, needs a frame at least 20 high and so at least 15 wide.
            const Engine::Vec3 low = camera.worldToScreenPoint({frame.x, frame.y, 0});
            const Engine::Vec3 high = camera.worldToScreenPoint({frame.x + frame.w, frame.y + frame.h, 0});
            EXPECT_NEAR(low.x, usualLow.x, 1e-2) << grid.x << " x " << grid.y;
            EXPECT_NEAR(low.y, usualLow.y, 1e-2);
            EXPECT_NEAR(high.x, usualHigh.x, 1e-2);
            EXPECT_NEAR(high.y, usualHigh.y, 1e-2);
            const Engine::Vec3 first = camera.worldToScreenPoint({-0.5f, -0.5f, 0});
            const Engine::Vec3 last = camera.worldToScreenPoint({grid.x - 0.5f, grid.y - 0.5f, 0});
            EXPECT_GE(first.x, low.x - 1e-2) << "every cell inside the frame";
            EXPECT_GE(first.y, low.y - 1e-2);
            EXPECT_LE(last.x, high.x + 1e-2);
            EXPECT_LE(last.y, high.y + 1e-2);
            camera.node().destroy();
            step();
        }
    }
}
