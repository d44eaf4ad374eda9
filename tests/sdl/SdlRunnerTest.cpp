// The runner with a real clock: driven as the browser drives it (called far more often than the
// game's frame rate, it runs a frame only when one is due, and never waits), and sleeping
// through a still screen until what is due.

#include "engine/backend/sdl/SdlRunner.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "framework/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace Engine;

using Clock = SdlRunner::Clock;

SdlOptions offScreen() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlOptions options;
    options.dummyVideo = true;
    options.width = options.height = 100;
    options.fontPath = Framework::Settings::GetResourcePath("FontPath");
    options.fontBoldPath = Framework::Settings::GetResourcePath("FontBoldPath");
    options.fontDisplayPath = Framework::Settings::GetResourcePath("FontDisplayPath");
    options.fontFallbackPath = Framework::Settings::GetResourcePath("FontFallbackPath");
    return options;
}

// An empty scene at 30 frames a second, off screen.
class SdlRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.registerScene("Empty", [] {});
        app.loadScene("Empty");
        app.setTargetFrameRate(30);
    }
    SdlBackend backend{offScreen()};
    App app{backend};
    SdlRunner runner{backend, app, false};
};

TEST_F(SdlRunnerTest, CalledAtEveryRefreshItRunsFramesAtTheAppsRateWithoutWaiting) {
    const int before = Time::frameCount();
    const Clock::time_point start = Clock::now();
    Clock::duration longestCall{};
    // A refresh every 2 ms for 0.3 s: 150 calls, 9 or 10 frames due.
    while (Clock::now() - start < std::chrono::milliseconds(300)) {
        const Clock::time_point call = Clock::now();
        runner.stepWhenDue();
        longestCall = std::max(longestCall, Clock::now() - call);
        while (Clock::now() - call < std::chrono::milliseconds(2)) {
        }
    }
    const int frames = Time::frameCount() - before;
    EXPECT_LE(frames, 11);
    EXPECT_GE(frames, 3) << "a busy machine may drop some, never most";
    EXPECT_LT(longestCall, std::chrono::milliseconds(25)) << "a call never sleeps until the next frame";
}

TEST_F(SdlRunnerTest, AStillScreenSleepsUntilWhatIsDueAndRunsItOnTime) {
    Node* node = Node::create("n");
    const Clock::time_point start = Clock::now();
    Clock::time_point resumed{};
    const double gameStart = Time::time();
    double gameResumed = 0;
    // Longer than the longest step a stall may take: the rest counts whole in game time.
    node->StartRoutine([](Clock::time_point& at, double& gameAt) -> Routine {
        co_await WaitSeconds{1.f};
        at = Clock::now();
        gameAt = Time::time();
    }(resumed, gameResumed));
    const int before = Time::frameCount();
    runner.runFor(1.2);
    // 36 frames at the app's rate; at rest, the first, the routine's own and the last.
    EXPECT_LE(Time::frameCount() - before, 6);
    EXPECT_GE(resumed - start, std::chrono::milliseconds(1000));
    EXPECT_LT(resumed - start, std::chrono::milliseconds(1000 + 80)) << "a rest never makes what is due late";
    EXPECT_NEAR(gameResumed - gameStart, std::chrono::duration<double>(resumed - start).count(), 0.08);

    Tweens::rotate(*node, 90, 10);
    const int moving = Time::frameCount();
    runner.runFor(0.3);
    EXPECT_GE(Time::frameCount() - moving, 5) << "a running tween gets its frames (9; 2 at rest)";
}

// Reads, in its update, what a callback posted from another thread left for it.
class News : public Component {
public:
    bool posted = false;
    Clock::time_point read{};

protected:
    void update() override {
        if (posted && read == Clock::time_point{}) read = Clock::now();
    }
};

TEST_F(SdlRunnerTest, ACallbackPostedFromAnotherThreadEndsTheRestAndItsNewsIsReadAtOnce) {
    News* news = Node::create("news")->addComponent<News>();
    runner.runFor(0.1); // at rest by now: nothing moves or waits
    Clock::time_point posted{};
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        posted = Clock::now();
        app.post([news] { news->posted = true; });
    });
    runner.runFor(1.0);
    poster.join();
    ASSERT_TRUE(news->posted);
    EXPECT_LT(news->read - posted, std::chrono::milliseconds(100));
}

} // namespace
