/*
 * Checks easing curves at known points, then runs tweens on live nodes by advancing the app's time
 * and reading the nodes' transforms in between. Tweens move only while frames run, so each test
 * sets a tween's options right after making it and before the next frame. Lifetime is covered as
 * well: destroyed targets, kills with and without a snap to the end, and finished tweens leaving
 * the app's count.
 */
#include "EngineFixture.h"

#include "engine/Ease.h"
#include "engine/Node.h"
#include "engine/Tweens.h"

using namespace Engine;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, CurveHasItsKnownValue) {
    const auto& c = GetParam();
    // The tolerance of 0.002 allows for expected values rounded to a few digits, such as 1.1002.
    EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 2e-3);
}

// In-out bounce at 0.25 is half of what out bounce lacks at 0.5: (1 - 0.765625) / 2 = 0.1171875.
// Out bounce first touches 1 at 1 / 2.75, since 7.5625 / 2.75² = 1.
INSTANTIATE_TEST_SUITE_P(Penner, EaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f},
                                           EaseCase{Ease::InOutBack, 0, 0}, EaseCase{Ease::InOutBack, 1, 1},
                                           // in-out back dips to about -0.100 and peaks at about 1.100
                                           EaseCase{Ease::InOutBack, 0.2406f, -0.1002f},
                                           EaseCase{Ease::InOutBack, 0.7594f, 1.1002f},
                                           EaseCase{Ease::InOutElastic, 0.5f, 0.5f},
                                           EaseCase{Ease::InOutElastic, 0.6f, 1.1173f},
                                           EaseCase{Ease::InOutBounce, 0.5f, 0.5f},
                                           EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f},
                                           EaseCase{Ease::OutBounce, 1 / 2.75f, 1.f}));

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        app.registerScene("A", [] {});
        app.loadScene("A");
        node = Node::create("n");
    }
    // A plain pointer that the fixture never deletes; it must not be used once a test destroys the
    // node.
    Node* node = nullptr;
};

TEST_F(TweenTest, DelayDurationAndCompletion) {
    int completed = 0;
    auto t = Tweens::scale(*node, {3, 3, 3}, 1.f);
    t->delay = 0.5f;
    t->onComplete = [&] { ++completed; };
    advance(0.5f);
    EXPECT_FLOAT_EQ(node->localScale().x, 1) << "nothing moves during the delay";
    advance(0.5f);
    // One second has passed, half of it delay, so the tween is halfway from 1 to 3.
    EXPECT_NEAR(node->localScale().x, 2, 0.01);
    // Slightly more than the 0.5 s left, so rounding in the frame times cannot leave the tween
    // unfinished.
    advance(0.6f);
    EXPECT_FLOAT_EQ(node->localScale().x, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DiesWithItsTargetAndKillCanSnapToTheEnd) {
    auto other = Node::create("other");
    Tweens::moveLocal(*other, {10, 0, 0}, 1.f);
    other->destroy();
    step(40); // nothing may touch the freed node
    EXPECT_EQ(app.tweens().count(), 0u);

    auto t = Tweens::moveLocal(*node, {10, 0, 0}, 1.f);
    step(3);
    // Only three frames have run, so the node can be at 10 only because kill(true) applies the end
    // value at once.
    t->kill(true);
    EXPECT_FLOAT_EQ(node->localPosition().x, 10);
}

TEST_F(TweenTest, KillAllEndsOnlyThatNodesTweensAndSparesThoseItsCompletionsStart) {
    auto* other = Node::create("other");
    Tweens::moveLocal(*other, {10, 0, 0}, 1.f);
    auto grow = Tweens::scale(*node, {3, 3, 3}, 1.f);
    // This runs inside killAll, while that call is ending the node's tweens; the new one must not
    // be caught by the same call.
    grow->onComplete = [this] { Tweens::moveLocal(*node, {4, 0, 0}, 1.f); };
    auto sequence = Tweens::sequence(*node);
    Tweens::append(*sequence, Tweens::rotate(*node, 90, 1.f));
    step(3);

    Tweens::killAll(*node, true);
    EXPECT_FLOAT_EQ(node->localScale().x, 3) << "snapped to its end";
    EXPECT_FLOAT_EQ(node->localRotation(), 90) << "a sequence on the node is killed too";
    advance(0.5f);
    EXPECT_NEAR(node->localPosition().x, 2, 0.1) << "the tween the completion started runs on";
    EXPECT_GT(other->localPosition().x, 5) << "another node's tween runs on";

    // Without the second argument nothing snaps: the node stays near 2 and does not go on to 4.
    Tweens::killAll(*node);
    advance(1.f);
    EXPECT_NEAR(node->localPosition().x, 2, 0.1);
    // The other node's tween is gone too, because its one second has passed by now.
    EXPECT_EQ(app.tweens().count(), 0u) << "every tween ended and was swept";
}

TEST_F(TweenTest, LoopingSequencePausesResumesAndRestartsEachPass) {
    auto seq = Tweens::sequence(*node);
    Tweens::append(*seq, Tweens::moveLocal(*node, {1, 0, 0}, 0.4f));
    Tweens::append(*seq, Tweens::moveLocal(*node, {1, 1, 0}, 0.4f));
    seq->loops = -1;
    // 0.4 s for the first move and 0.2 s of the second, which is half of it: y is 0.5.
    advance(0.6f);
    EXPECT_NEAR(node->localPosition().y, 0.5f, 0.02);
    seq->paused = true;
    advance(1.f);
    EXPECT_NEAR(node->localPosition().y, 0.5f, 0.02) << "paused";
    seq->paused = false;
    advance(0.3f); // 0.9 s into the sequence: 0.1 s into the second pass
    EXPECT_NEAR(node->localPosition().x, 0.25f, 0.02) << "each pass starts from the first position";
    // The second move had raised y, so y at 0 shows that a new pass resets what later steps
    // changed, not only x.
    EXPECT_NEAR(node->localPosition().y, 0, 1e-4);
    seq->kill(false);
    advance(1.f);
    EXPECT_NEAR(node->localPosition().x, 0.25f, 0.02);
}

} // namespace
