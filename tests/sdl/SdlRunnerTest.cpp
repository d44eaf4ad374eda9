// The runner driven as the browser drives it: called far more often than the game's frame rate,
// it runs a frame only when one is due, and never waits.

#include "engine/backend/sdl/SdlRunner.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "framework/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

using namespace Engine;

TEST(SdlRunner, CalledAtEveryRefreshItRunsFramesAtTheAppsRateWithoutWaiting) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlOptions options;
    options.dummyVideo = true;
    options.width = options.height = 100;
    options.fontPath = Framework::Settings::GetString("FontPath");
    options.fontBoldPath = Framework::Settings::GetString("FontBoldPath");
    SdlBackend backend(options);
    App app(backend);
    app.registerScene("Empty", [] {});
    app.loadScene("Empty");
    app.setTargetFrameRate(30);
    SdlRunner runner(backend, app, false);

    using Clock = SdlRunner::Clock;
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

} // namespace
