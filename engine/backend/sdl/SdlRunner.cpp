#include "engine/backend/sdl/SdlRunner.h"

#include "engine/Log.h"
#include "engine/art/PngStream.h"
#include "engine/backend/sdl/SdlDisplayEvents.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptError.h"
#include "engine/script/StateReport.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {
// The game's keys; WASD are reported as themselves, the game reads them as directions.
std::optional<Key> gameKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_w:
        return Key::W;
    case SDLK_a:
        return Key::A;
    case SDLK_s:
        return Key::S;
    case SDLK_d:
        return Key::D;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    default:
        return std::nullopt;
    }
}

// Xlib ends the process when the connection to the X server breaks (a logout that stops the
// server before the game's SIGTERM comes, an ssh -X link dropped), after calling this handler.
// The app quits here, which writes only files, and the process ends at once: static objects
// are not torn down under the threads that still play and make sounds.
// SDL loads Xlib at run time, so the handler is set through the library SDL loaded.
using XIOErrorHandler = int (*)(void* display);
using XSetIOErrorHandlerCall = XIOErrorHandler (*)(XIOErrorHandler);
XIOErrorHandler xlibIOErrorHandler = nullptr; // Xlib's own, put back when the runner goes

int quitOnDisplayLoss(void*) {
    if (App::exists()) App::get().quit();
    Log::error("the connection to the X server is lost: the game has saved and ends");
    std::fflush(nullptr);
    std::_Exit(1);
}

XSetIOErrorHandlerCall xSetIOErrorHandler() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return nullptr;
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return nullptr;
    const auto call = reinterpret_cast<XSetIOErrorHandlerCall>(dlsym(xlib, "XSetIOErrorHandler"));
    dlclose(xlib); // SDL keeps it loaded until SDL_Quit, after the runner
    return call;
}

constexpr float kLongestStep = 0.25f; // a stall (debugger, window drag) is not a leap in game time

double secondsBetween(SdlRunner::Clock::time_point a, SdlRunner::Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

} // namespace

SdlRunner::SdlRunner(SdlBackend& backend, App& app, bool fixedStep, Clock::time_point processStart)
    : _backend(backend), _app(app), _fixedStep(fixedStep), _processStart(processStart),
      _lastFrame(Clock::now()), _restEnd(_lastFrame), _nextFrame(_lastFrame) {
    if (const auto setHandler = xSetIOErrorHandler()) {
        xlibIOErrorHandler = setHandler(&quitOnDisplayLoss);
        _displayLossHandled = true;
    }
    _displayEvents = SdlDisplayEvents::connection(_backend.window());
    App::setWaker([this] { _quitSignals.wake(); });
}

SdlRunner::~SdlRunner() {
    App::setWaker({});
    if (const auto setHandler = _displayLossHandled ? xSetIOErrorHandler() : nullptr)
        setHandler(xlibIOErrorHandler);
}

void SdlRunner::run() {
    while (!_app.quitRequested()) {
        if (minimised()) {
            // Nothing to show: sleep until the window comes back.
            SDL_WaitEventTimeout(nullptr, 100);
            pollEvents();
            _lastFrame = Clock::now();
            continue;
        }
        stepAfterRest();
    }
}

void SdlRunner::runScript(const std::vector<ScriptCommand>& script) {
    Script::run(script, *this);
    if (_backend.isDummy())
        _app.quit();
    else
        run();
}

void SdlRunner::step() {
    // Waiting comes before a frame, not after it: the first frame is due at once, and nothing
    // sleeps after the last one.
    if (!_fixedStep) waitForNextFrame();
    frameNow();
}

void SdlRunner::stepAfterRest(Clock::time_point notAfter) {
    if (!_fixedStep) rest(notAfter);
    step();
}

SdlRunner::Clock::time_point SdlRunner::restUntil() {
    _restEnd = _lastFrame;
    const double seconds = _fixedStep ? 0 : std::min(_app.restSeconds(), kLongestRest);
    if (seconds <= 0) return _lastFrame;
    // What the last frame's present read from the display waits in SDL's queue, not on the line.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return _lastFrame;
    _restEnd =
        _lastFrame + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    return _restEnd;
}

void SdlRunner::rest(Clock::time_point notAfter) {
    // Without a display to wait on (but for none at all), input could not end the sleep.
    if (_displayEvents < 0 && !_backend.isDummy()) return;
    const Clock::time_point until = std::min(restUntil(), notAfter);
    if (until > Clock::now()) _quitSignals.waitUntil(until, _displayEvents);
}

void SdlRunner::stepWhenDue() {
    const Clock::time_point now = Clock::now();
    if (!_fixedStep) {
        // Display refreshes never land on a frame's exact time: one that comes a little early
        // takes the frame rather than leaving it to the refresh after.
        if (now + framePeriod() / 8 < _nextFrame) return;
        scheduleNextFrame(now);
    }
    frameNow();
}

void SdlRunner::back() {
    if (_back) _back();
}

void SdlRunner::frameNow() {
    pollEvents();
    if (_app.quitRequested()) return;
    const Clock::time_point now = Clock::now();
    // A stall is cut to the longest step; a rest the game asked for is not a stall.
    const double rested = std::max(0.0, secondsBetween(_lastFrame, std::min(now, _restEnd)));
    const float delta =
        _fixedStep ? kFixedStep
                   : std::clamp(float(secondsBetween(_lastFrame, now)), 0.f, float(rested) + kLongestStep);
    _lastFrame = now;
    _restEnd = now;
    _app.frame(delta);
    _backend.present();
    if (!_firstFrameLogged) {
        _firstFrameLogged = true;
        Log::info("first frame shown " +
                  std::to_string(int(std::lround(secondsBetween(_processStart, Clock::now()) * 1000))) +
                  " ms after start");
    }
}

void SdlRunner::waitForNextFrame() {
    const Clock::time_point now = Clock::now();
    if (_nextFrame >= now - framePeriod()) _quitSignals.waitUntil(_nextFrame);
    scheduleNextFrame(now);
}

void SdlRunner::scheduleNextFrame(Clock::time_point now) {
    // Fell far behind: start counting again from now rather than racing to catch up.
    if (_nextFrame < now - framePeriod()) _nextFrame = now;
    _nextFrame += framePeriod();
}

SdlRunner::Clock::duration SdlRunner::framePeriod() const {
    const int fps = _app.targetFrameRate() > 0 ? _app.targetFrameRate() : 60;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

bool SdlRunner::minimised() const {
    return (SDL_GetWindowFlags(_backend.window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) &&
           !_backend.isDummy();
}

void SdlRunner::pollEvents() {
    if (_quitSignals.takePending()) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (_touches.handle(e, _backend.screenSize(), _backend.pixelsPerPoint(), _app.input())) continue;
        switch (e.type) {
        case SDL_QUIT: // also what SIGHUP, SIGINT and SIGTERM become
            _app.quit();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window);
            break;
        case SDL_KEYDOWN:
            handleKey(e.key);
            break;
        default:
            break;
        }
    }
}

void SdlRunner::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (_touches.anyDown()) _touches.cancelAll(_app.input());
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!minimised()) setPaused(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        _app.quit();
        break;
    default:
        break;
    }
}

void SdlRunner::handleKey(const SDL_KeyboardEvent& e) {
    if (e.keysym.sym == SDLK_q && (e.keysym.mod & KMOD_CTRL)) {
        if (!e.repeat) _app.quit();
    } else if (e.keysym.sym == SDLK_ESCAPE || e.keysym.sym == SDLK_AC_BACK) {
        if (!e.repeat) back();
    } else if (const auto key = gameKey(e.keysym.sym)) {
        _app.input().reportKey(*key);
    }
}

void SdlRunner::setPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _app.pause(paused);
}

void SdlRunner::touch(Vec2 topLeft, TouchPhase phase) {
    _app.input().report(0, {topLeft.x, _backend.screenSize().y - topLeft.y}, phase);
}

void SdlRunner::closeWindow() {
    // Through SDL's own queue, so the close is handled where a real one is.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(_backend.window());
    if (SDL_PushEvent(&close) < 0)
        throw std::runtime_error(std::string("cannot close the window: ") + SDL_GetError());
    runFrames(1);
}

// Through SDL's own event queue, so a scripted key takes the path of a real one.
void SdlRunner::key(const std::string& name, const ScriptCommand& command) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code == SDLK_UNKNOWN) throw ScriptError(command.line, command.text, "unknown key \"" + name + "\"");
    SDL_Event e{};
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    e.key.windowID = SDL_GetWindowID(_backend.window());
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

void SdlRunner::runFrames(int frames) {
    for (int i = 0; i < frames && !_app.quitRequested(); ++i)
        step();
}

void SdlRunner::runFor(double seconds) {
    if (_fixedStep) {
        runFrames(int(std::lround(seconds / kFixedStep)));
        return;
    }
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end && !_app.quitRequested())
        stepAfterRest(end);
}

void SdlRunner::screenshot(const std::filesystem::path& file) {
    // The last frame drawn again, read before it is presented.
    _backend.render(_app.lastFrame());
    const Vec2 size = _backend.screenSize();
    PngStream png(file, int(size.x), int(size.y));
    _backend.readRows([&png](const uint8_t* rgb, int rows) { png.write(rgb, rows); });
    _backend.present();
    png.finish();
}

void SdlRunner::writeState(const std::filesystem::path& file) {
    std::ofstream out(file);
    out << currentState().dump(2) << '\n';
    // A full disk shows only when the buffered text reaches it.
    out.close();
    if (out.fail()) throw std::runtime_error("cannot write " + file.string());
}

Json::Value SdlRunner::currentState() {
    auto state = StateReport::collect(_app);
    // What the game last copied, so a script can check a share.
    state["clipboard"] = _backend.clipboard();
    return state;
}

void SdlRunner::setBackground(bool background) {
    setPaused(background);
}

} // namespace Engine
