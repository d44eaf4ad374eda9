/*
 * Plays JumpScale through simulated frames and checks the scale it leaves on its target. The
 * component sits on a holder and the scaled node is that holder's child, so a test can switch the
 * holder off and on and still read the target. Time runs on from one range() call to the next, so
 * the stretches in a test add up.
 */
#include "screens/widgets/JumpScale.h"
#include "tests/widgets/WidgetFixture.h"

#include <algorithm>

using Screens::JumpScale;

namespace {

// The pulse swells for 0.25 s, shrinks for 0.25 s and settles in 0.05 s; fine frames catch
// its turning points.
class JumpScaleTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        holder = Engine::Node::create("Holder", canvas);
        target = Engine::Node::create("Target", holder);
        // A normal size other than 1 shows that the pulse is relative: 2 x 1.15 = 2.3 and 2 x 0.85
        // = 1.7.
        target->setLocalScale({2, 2, 1});
        holder->addComponent<JumpScale>(target);
    }
    static constexpr int perSecond = 600;
    // The smallest and largest scale seen over the next seconds.
    std::pair<float, float> range(float seconds) {
        float low = 1e9f, high = -1e9f;
        // Adding 0.5 rounds to the nearest frame, so a product just under 336 still runs 336
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * perSecond + 0.5f); ++i) {
            app.frame(1.f / perSecond);
            low = std::min(low, target->localScale().x);
            high = std::max(high, target->localScale().x);
        }
        return {low, high};
    }
    static constexpr float near = 0.01f;

    Engine::Node* holder = nullptr;
    Engine::Node* target = nullptr;
};

TEST_F(JumpScaleTest, PulsesAroundTheNormalSizeAfterEachThreeSecondPause) {
    for (int pass = 0; pass < 3; ++pass) {
        // 2.99 s and 0.56 s make 3.55 s, one whole pause and pulse, so each pass starts at the
        // same point.
        const auto waiting = range(2.99f);
        EXPECT_FLOAT_EQ(waiting.first, 2.0f) << "pass " << pass;
        EXPECT_FLOAT_EQ(waiting.second, 2.0f) << "pass " << pass;
        const auto [low, high] = range(0.56f); // the pause's last frames and one pass
        EXPECT_NEAR(high, 2.3f, near) << "pass " << pass;
        EXPECT_NEAR(low, 1.7f, near) << "pass " << pass;
        EXPECT_FLOAT_EQ(target->localScale().x, 2.0f) << "pass " << pass;
    }
}

TEST_F(JumpScaleTest, HidingSnapsBackToNormalSizeAndShowingStartsAfresh) {
    range(3.1f); // swelling
    ASSERT_GT(target->localScale().x, 2.0f);
    holder->setActive(false);
    EXPECT_FLOAT_EQ(target->localScale().x, 2.0f);
    const auto hidden = range(1.f);
    EXPECT_FLOAT_EQ(hidden.second, 2.0f);

    holder->setActive(true);
    const auto waiting = range(2.9f);
    EXPECT_FLOAT_EQ(waiting.second, 2.0f) << "the start delay runs again";
    EXPECT_NEAR(range(1.f).second, 2.3f, near);
}

} // namespace
