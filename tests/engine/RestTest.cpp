// How long the app may go without a frame: the frame loop sleeps through a still screen, so
// whatever is under way or due must say so, and what only waits must not keep it awake.

#include "EngineFixture.h"

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace Engine;

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

class RestTest : public EngineTest {
protected:
    void SetUp() override {
        app.registerScene("A", [] {});
        app.loadScene("A");
        node = Node::create("n");
    }
    // Two frames: the first may still draw the scene anew.
    void settle() { step(2); }
    Node* node = nullptr;
};

TEST_F(RestTest, WhatRunsKeepsFramesComingAndWhatWaitsSaysWhenItIsDue) {
    const double settled = 2 * double(frameTime);
    const struct {
        const char* name;
        std::function<void(Node&)> start;
        double rest; // after settling
    } cases[] = {
        {"nothing", [](Node&) {}, kForever},
        {"a tween", [](Node& n) { Tweens::rotate(n, 90, 1); }, 0},
        {"a tween in its delay", [](Node& n) { Tweens::rotate(n, 90, 1)->delay = 1; }, 1 - settled},
        {"a paused tween", [](Node& n) { Tweens::rotate(n, 90, 1)->paused = true; }, kForever},
        {"a loop without end, out of sight",
         [](Node& n) {
             auto loop = Tweens::sequence(n);
             Tweens::append(*loop, Tweens::rotate(n, 90, 1));
             loop->loops = -1;
             n.setActive(false);
         },
         kForever},
        {"a tween out of sight, until its end",
         [](Node& n) {
             Tweens::rotate(n, 90, 0.5f);
             n.setActive(false);
         },
         0.5 - settled},
        {"a loop between its passes",
         [](Node& n) {
             auto loop = Tweens::sequence(n);
             Tweens::append(*loop, Tweens::rotate(n, 90, 0.01f));
             loop->delay = 1;
             loop->loops = -1;
             loop->advance(1.02f); // the first pass is over: the second one's pause begins
         },
         1 - 0.01 - settled},
        {"a routine waiting on seconds",
         [](Node& n) { n.StartRoutine([]() -> Routine { co_await WaitSeconds{0.5f}; }()); }, 0.5 - settled},
        {"a routine waiting on a frame",
         [](Node& n) {
             n.StartRoutine([]() -> Routine {
                 for (;;)
                     co_await WaitFrame{};
             }());
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* subject = Node::create(c.name);
        settle();
        c.start(*subject);
        settle();
        if (std::isinf(c.rest))
            EXPECT_EQ(app.restSeconds(), kForever);
        else
            EXPECT_NEAR(app.restSeconds(), c.rest, 1e-4);
        subject->destroy();
        settle();
    }
}

TEST_F(RestTest, InputALoadAPostOrANewPictureEndTheRest) {
    app.registerScene("B", [] {});
    const struct {
        const char* name;
        std::function<void(App&)> act;
    } cases[] = {
        {"a tap",
         [](App& a) {
             a.input().report(0, {10, 10}, TouchPhase::Began);
             a.input().report(0, {10, 10}, TouchPhase::Ended);
         }},
        {"a key", [](App& a) { a.input().reportKey(Key::Left); }},
        {"a posted callback", [](App& a) { a.post([] {}); }},
        {"a scene load", [](App& a) { a.loadSceneAsync("B"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        step(3); // a tap lasts a frame, and its finger is gone the frame after
        ASSERT_EQ(app.restSeconds(), kForever);
        c.act(app);
        EXPECT_EQ(app.restSeconds(), 0);
    }
    settle();
    ASSERT_EQ(app.restSeconds(), kForever);
    // A sprite in front of a camera is a picture the frame before did not have.
    Node::create("camera")->addComponent<Camera>();
    Node::create("sprite")->addComponent<SpriteRenderer>(Sprite{"circle"});
    step();
    EXPECT_EQ(app.restSeconds(), 0) << "the frame drew something new";
    step();
    EXPECT_EQ(app.restSeconds(), kForever) << "the same picture again";
}

} // namespace
