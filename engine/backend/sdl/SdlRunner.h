#pragma once

#include "engine/App.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlQuitSignals.h"
#include "engine/backend/sdl/SdlTouches.h"
#include "engine/script/ScriptCommand.h"
#include "engine/script/ScriptHost.h"

#include <chrono>
#include <functional>
#include <vector>

namespace Engine {

// The desktop frame loop: platform events, one app frame, present, then wait for the next
// frame at the app's target rate. On a still screen with nothing due it sleeps instead, until
// input, a quit or the next thing due (kLongestRest at most). With a fixed step every frame
// advances game time by exactly 1/30 s and nothing waits, so scripted runs are fast and
// repeatable. A script drives the loop itself (it is also the ScriptHost the script talks to).
class SdlRunner : public ScriptHost {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr float kFixedStep = 1.f / 30.f;
    // The longest sleep on a still screen. What is due wakes it sooner (a tween, a routine, a
    // clip made or a callback posted on another thread, input); the frame after a rest advances
    // game time by all of it, so nothing timed falls behind.
    static constexpr double kLongestRest = 5;

    // While it lives, SIGHUP, SIGINT and SIGTERM quit the app at once, even between frames,
    // and so does the X server going away (the process then ends, as Xlib ends it).
    SdlRunner(SdlBackend& backend, App& app, bool fixedStep, Clock::time_point processStart = Clock::now());
    ~SdlRunner() override;
    SdlRunner(const SdlRunner&) = delete;
    SdlRunner& operator=(const SdlRunner&) = delete;

    // Runs frames until the app quits.
    void run();
    // Runs the script; afterwards an off-screen program quits, a windowed one runs on.
    // Throws ScriptError for a command that fails.
    void runScript(const std::vector<ScriptCommand>& script);
    // One frame, after waiting for its time at the app's rate (none with a fixed step).
    void step();
    // After a frame: until when the game has nothing to do (kLongestRest on at most); the last
    // frame's time while it has or an event waits, and always with a fixed step.
    Clock::time_point restUntil();
    // For a platform that calls in at its own pace (the browser, once per display refresh): one
    // frame when one is due at the app's rate, nothing otherwise. Never waits.
    void stepWhenDue();
    // The phone's back button.
    void back();
    SdlBackend& backend() { return _backend; }
    int targetFrameRate() const { return _app.targetFrameRate(); }

    // Escape (and the Android back key) call this; the game decides what "back" means.
    void setBackHandler(std::function<void()> handler) { _back = std::move(handler); }

    // ScriptHost.
    void touch(Vec2 topLeftPixels, TouchPhase phase) override;
    void key(const std::string& name, const ScriptCommand& command) override;
    void runFrames(int frames) override;
    void runFor(double seconds) override;
    void screenshot(const std::filesystem::path& file) override;
    void writeState(const std::filesystem::path& file) override;
    Json::Value currentState() override;
    void setBackground(bool background) override;
    void closeWindow() override;
    void quit() override { _app.quit(); }
    bool finished() const override { return _app.quitRequested(); }

private:
    void pollEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setPaused(bool paused);
    void waitForNextFrame();
    // A step that first sleeps through a still screen, to `notAfter` at the latest (with a real
    // clock and a display whose events can wake it).
    void stepAfterRest(Clock::time_point notAfter = Clock::time_point::max());
    void rest(Clock::time_point notAfter);
    // Moves the time of the next frame on by a period; far behind, it counts again from now.
    void scheduleNextFrame(Clock::time_point now);
    void frameNow();
    Clock::duration framePeriod() const;
    bool minimised() const;

    SdlBackend& _backend;
    App& _app;
    bool _fixedStep;
    Clock::time_point _processStart;
    Clock::time_point _lastFrame;
    // Until when the last frame said it may rest: the next frame's step counts that time whole.
    Clock::time_point _restEnd;
    Clock::time_point _nextFrame;
    SdlTouches _touches;
    std::function<void()> _back;
    bool _paused = false;
    bool _firstFrameLogged = false;
    SdlQuitSignals _quitSignals;
    bool _displayLossHandled = false;
    int _displayEvents = -1;
};

} // namespace Engine
