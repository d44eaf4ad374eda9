// The runner with a real clock: driven as the browser drives it (called far more often than the
// game's frame rate, it runs a frame only when one is due, and never waits), and sleeping
// through a still screen until what is due.

#include "engine/backend/sdl/SdlRunner.h"
#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "framework/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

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
    node->StartRoutine([](Clock::time_point& at) -> Routine {
        co_await WaitSeconds{0.3f};
        at = Clock::now();
    }(resumed));
    const int before = Time::frameCount();
    runner.runFor(0.6);
    // 18 frames at the app's rate; at rest, one per longest rest and the routine's own.
    EXPECT_LE(Time::frameCount() - before, 9);
    EXPECT_GE(resumed - start, std::chrono::milliseconds(300));
    EXPECT_LT(resumed - start, std::chrono::milliseconds(300 + 80)) << "a rest never makes what is due late";

    Tweens::rotate(*node, 90, 10);
    const int moving = Time::frameCount();
    runner.runFor(0.3);
    EXPECT_GE(Time::frameCount() - moving, 5) << "a running tween gets its frames (9; 2 at rest)";
}

} // namespace
