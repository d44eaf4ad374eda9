/*
 * Follows finger events from report() to what game code reads: a frame turns reported events into
 * touches, and a UI button can take a touch before Input shows it. Other tests cover camera
 * conversions and point lookups against box colliders. Frames advance only when a test calls
 * step(), so events are reported first and checked after the step that handles them.
 */
#include "EngineFixture.h"

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"

#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

class InputCameraTest : public EngineTest {
protected:
    void SetUp() override {
        // The scene's builder makes nothing, so the scene adds no nodes to those a test creates.
        app.registerScene("A", [] {});
        app.loadScene("A");
    }
};

TEST_F(InputCameraTest, TouchPhasesAcrossFrames) {
    app.input().report(0, {10, 10}, TouchPhase::Began);
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    // A finger that reports nothing during a frame is still listed, now as Stationary.
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    app.input().report(0, {20, 10}, TouchPhase::Moved);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).position, (Vec2{20, 10}));
    app.input().report(0, {20, 10}, TouchPhase::Ended);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    // An ended touch is listed for one frame, so its release can be read, and is gone in the next.
    step();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Events reported before each frame, and what the first touch shows in that frame ('-' for no
// touch): B began, M moved, S stationary, E ended.
struct TouchCase {
    const char* name;
    bool singleTouch;
    // The outer index is the frame; the pairs are finger and phase, in the order they are
    // reported.
    std::vector<std::vector<std::pair<int, TouchPhase>>> framesOfEvents;
    std::string shown;
};

class TouchSequenceTest : public EngineTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchSequenceTest, EachFrameShowsAtMostOneBeginningOrEndPerFinger) {
    app.registerScene("A", [] {});
    app.loadScene("A");
    const TouchCase& c = GetParam();
    Input::setMultiTouchEnabled(!c.singleTouch);
    std::string shown;
    // The length of shown sets how many frames run, so it may exceed the event lists: "BE-" with
    // one list steps three times, the last two without new events.
    for (size_t frame = 0; frame < c.shown.size(); ++frame) {
        // Finger 0 reports at x 10 and finger 1 at x 20 whatever the phase, so a Moved here shows
        // as M though the position stays the same.
        if (frame < c.framesOfEvents.size())
            for (auto [finger, phase] : c.framesOfEvents[frame])
                app.input().report(finger, {10.f * float(finger + 1), 10}, phase);
        step();
        // Indexed by the phase's number, so the letters must stay in the order of TouchPhase.
        static const char letters[] = {'B', 'M', 'S', 'E', 'C'};
        shown += Input::touchCount() ? letters[int(Input::getTouch(0).phase)] : '-';
    }
    EXPECT_EQ(shown, c.shown) << c.name;
}

using P = TouchPhase;
// An end reported together with its beginning is held for the next frame. In the third case that
// puts the first tap's end in frame 2, so the second tap, reported before frame 2, begins only in
// frame 3 with its move merged in, and frame 4 is stationary: "BEBS".
INSTANTIATE_TEST_SUITE_P(
    Input, TouchSequenceTest,
    ::testing::Values(
        TouchCase{"a tap quicker than a frame", false, {{{0, P::Began}, {0, P::Ended}}}, "BE-"},
        TouchCase{"moves merge into the beginning", false, {{{0, P::Began}, {0, P::Moved}}, {}}, "BS"},
        TouchCase{"a second quick tap right after a first, one finger at a time",
                  true,
                  {{{0, P::Began}, {0, P::Ended}}, {{0, P::Began}, {0, P::Moved}}},
                  "BEBS"},
        TouchCase{"a second finger is ignored in single-touch mode",
                  true,
                  {{{0, P::Began}}, {{1, P::Began}}, {{1, P::Ended}, {0, P::Moved}}, {{0, P::Ended}}},
                  "BSME-"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(InputCameraTest, CameraConversionsRoundTrip) {
    Node* camNode = Node::create("camera");
    auto* camera = camNode->addComponent<Camera>();
    camera->orthographicSize = 4;
    camNode->setLocalPosition({2.5f, 3.5f, -10});
    // The screen centre sees the camera's position; the top edge is orthographicSize above it.
    EXPECT_NEAR(camera->screenToWorldPoint({270, 480, 0}).x, 2.5f, 1e-4);
    // Half the screen's height, 480 pixels, stands for orthographicSize, so y is 3.5 + 480 / 480 *
    // 4 = 7.5.
    EXPECT_NEAR(camera->screenToWorldPoint({270, 960, 0}).y, 7.5f, 1e-4);
    const Vec3 s = camera->worldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(camera->screenToWorldPoint(s).x, 1, 1e-4);
    // The bottom edge of the view is orthographicSize below the camera, at y -0.5, and is 0 in
    // viewport terms.
    EXPECT_NEAR(camera->worldToViewportPoint({2.5f, 3.5f - 4, 0}).y, 0, 1e-5);
}

TEST_F(InputCameraTest, PointOverlapOnCellSizedBoxes) {
    for (int x = 0; x < 3; ++x) {
        Node* cell = Node::create("cell" + std::to_string(x));
        cell->setLocalPosition({static_cast<float>(x), 0, 0});
        cell->addComponent<BoxCollider2D>(Vec2{1, 1});
    }
    // The unit boxes are centred on x 0, 1 and 2 and reach 0.5 each way, so cell1 spans 0.5 to
    // 1.5, cell2 ends at 2.5, and 3.6 is past them all.
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 0.3f})->node().name(), "cell1");
    EXPECT_EQ(Physics2D::OverlapPoint({2.45f, -0.45f})->node().name(), "cell2");
    EXPECT_EQ(Physics2D::OverlapPoint({3.6f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.6f}), nullptr);
}

TEST_F(InputCameraTest, PointOverlapSkipsHiddenDisabledAndDestroyedBoxes) {
    Node* parent = Node::create("parent");
    auto* box = Node::create("cell", parent)->addComponent<BoxCollider2D>(Vec2{1, 1});
    // Hides the parent rather than the box, so the lookup has to respect inherited activity.
    parent->setActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    parent->setActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    box->setEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    box->setEnabled(true);
    parent->destroy();
    // The lookup comes a frame after destroy(), so nothing here relies on the box vanishing at
    // once.
    step();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(InputCameraTest, ButtonClicksOnReleaseInsideAndKeepsTheTouchFromTheWorld) {
    auto& canvas = Ui::UiBuilder::canvas(nullptr, "ui", 0);
    auto& button = Ui::UiBuilder::button(canvas.node(), "Bt", {}, {200, 200});
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    step();
    // The 200 by 200 button around this point spans 170 to 370 across and 380 to 580 up, which
    // leaves {10, 10} outside.
    const Vec2 centre{270, 480};
    app.input().report(0, centre, TouchPhase::Began);
    step();
    EXPECT_EQ(Input::touchCount(), 0) << "the UI took the touch";
    app.input().report(0, centre, TouchPhase::Ended);
    step();
    EXPECT_EQ(clicks, 1);

    app.input().report(0, centre, TouchPhase::Began);
    step();
    app.input().report(0, {10, 10}, TouchPhase::Ended);
    step();
    EXPECT_EQ(clicks, 1) << "released outside";

    button.interactable = false;
    app.input().report(0, centre, TouchPhase::Began);
    app.input().report(0, centre, TouchPhase::Ended);
    // Both events came before the same frame, so the end is handled one frame after the beginning;
    // a single step would check before the release had a chance to click.
    step(2);
    EXPECT_EQ(clicks, 1) << "not interactable";

    app.input().report(0, {10, 10}, TouchPhase::Began);
    step();
    EXPECT_EQ(Input::touchCount(), 1) << "a touch away from the UI reaches the world";
}

} // namespace
