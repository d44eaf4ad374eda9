#include "EngineFixture.h"

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

class InputCameraTest : public EngineTest {
protected:
    void SetUp() override {
        app.registerScene("A", [] {});
        app.loadScene("A");
    }
};

TEST_F(InputCameraTest, TouchPhasesAcrossFrames) {
    app.input().report(0, {10, 10}, TouchPhase::Began);
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    app.input().report(0, {20, 10}, TouchPhase::Moved);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).position, (Vec2{20, 10}));
    app.input().report(0, {20, 10}, TouchPhase::Ended);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputCameraTest, AQuickTapIsStillAPressThenARelease) {
    app.input().report(0, {10, 10}, TouchPhase::Began);
    app.input().report(0, {10, 10}, TouchPhase::Ended);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputCameraTest, CameraConversionsRoundTrip) {
    Node* camNode = Node::create("camera");
    auto* camera = camNode->addComponent<Camera>();
    camera->orthographicSize = 4;
    camNode->setLocalPosition({2.5f, 3.5f, -10});
    // The screen centre sees the camera's position; the top edge is orthographicSize above it.
    EXPECT_NEAR(camera->screenToWorldPoint({270, 480, 0}).x, 2.5f, 1e-4);
    EXPECT_NEAR(camera->screenToWorldPoint({270, 960, 0}).y, 7.5f, 1e-4);
    const Vec3 s = camera->worldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(camera->screenToWorldPoint(s).x, 1, 1e-4);
    EXPECT_NEAR(camera->worldToViewportPoint({2.5f, 3.5f - 4, 0}).y, 0, 1e-5);
}

TEST_F(InputCameraTest, PointOverlapOnCellSizedBoxes) {
    for (int x = 0; x < 3; ++x) {
        Node* cell = Node::create("cell" + std::to_string(x));
        cell->setLocalPosition({static_cast<float>(x), 0, 0});
        cell->addComponent<BoxCollider2D>(Vec2{1, 1});
    }
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 0.3f})->node().name(), "cell1");
    EXPECT_EQ(Physics2D::OverlapPoint({2.45f, -0.45f})->node().name(), "cell2");
    EXPECT_EQ(Physics2D::OverlapPoint({3.6f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.6f}), nullptr);
}

TEST_F(InputCameraTest, PointOverlapSkipsHiddenDisabledAndDestroyedBoxes) {
    Node* parent = Node::create("parent");
    auto* box = Node::create("cell", parent)->addComponent<BoxCollider2D>(Vec2{1, 1});
    parent->setActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    parent->setActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    box->setEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    box->setEnabled(true);
    parent->destroy();
    step();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(InputCameraTest, ButtonClicksOnReleaseInsideAndKeepsTheTouchFromTheWorld) {
    auto& canvas = Ui::UiBuilder::canvas(nullptr, "ui", 0);
    auto& button = Ui::UiBuilder::button(canvas.node(), "Bt", {}, {200, 200});
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    step();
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
    step(2);
    EXPECT_EQ(clicks, 1) << "not interactable";

    app.input().report(0, {10, 10}, TouchPhase::Began);
    step();
    EXPECT_EQ(Input::touchCount(), 1) << "a touch away from the UI reaches the world";
}

} // namespace
