#include "engine/backend/sdl/FrameLoop.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>

namespace Engine {

namespace {

// What the page's frames drive; it lives as long as the page.
struct PageLoop {
    SdlRunner& runner;
    std::function<void()> finish;
    int refreshesPerCall = 1;
    bool resting = false;
    long restTimer = 0;
};
std::unique_ptr<PageLoop> page;

// The browser calls at every display refresh unless told to skip some: at the game's 30 frames a
// second on a 60 Hz display, every second refresh is enough, and the others cost a wake-up each.
constexpr int kAssumedRefreshRate = 60;

void callAtTheAppsRate() {
    const int perCall = std::max(1, kAssumedRefreshRate / std::max(1, page->runner.targetFrameRate()));
    if (perCall == page->refreshesPerCall) return;
    page->refreshesPerCall = perCall;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, perCall);
}

// The browser calls in again: an event came, the page called, or what was due is.
void wake() {
    if (!page || !page->resting) return;
    page->resting = false;
    emscripten_clear_timeout(page->restTimer);
    emscripten_resume_main_loop();
}

void wakeWhenDue(void*) {
    wake();
}

int SDLCALL wakeOnEvent(void*, SDL_Event*) {
    wake();
    return 0;
}

// A still screen: the browser stops calling in until then (the page's events wake it sooner).
bool restedUntilDue() {
    const auto left = page->runner.restUntil() - SdlRunner::Clock::now();
    if (left <= SdlRunner::Clock::duration::zero()) return false;
    page->resting = true;
    emscripten_pause_main_loop();
    page->restTimer = emscripten_set_timeout(
        &wakeWhenDue, std::chrono::duration<double, std::milli>(left).count(), nullptr);
    return true;
}

void browserFrame() {
    page->runner.stepWhenDue();
    if (page->runner.finished()) {
        emscripten_cancel_main_loop();
        page->finish();
        return;
    }
    if (!restedUntilDue()) callAtTheAppsRate();
}

// The state report's rectangles in the page's CSS pixels, the coordinates a page script (or a
// test) touches: every array of numbers under one of these names.
void toCssPixels(Json::Value& value, float pixelsPerCssPixel) {
    static const std::set<std::string> rectangles = {"rect", "ink", "panel", "frame", "screen"};
    if (value.is_array()) {
        for (auto& element : value)
            toCssPixels(element, pixelsPerCssPixel);
        return;
    }
    if (!value.is_object()) return;
    for (auto& [key, member] : value.items()) {
        if (rectangles.count(key) && member.is_array() && !member.empty() && member[0].is_number()) {
            for (auto& number : member)
                number = number.get<double>() / pixelsPerCssPixel;
        } else {
            toCssPixels(member, pixelsPerCssPixel);
        }
    }
}

} // namespace

void FrameLoop::Run(SdlRunner& runner, std::function<void()> finish) {
    page = std::make_unique<PageLoop>(PageLoop{runner, std::move(finish)});
    // The first frame was drawn before the loop: the page learns when, for its figures, and
    // calls for the frames once the rest of the program is in (web/deferred.js).
    EM_ASM(Module.zorvantaPage.started());
}

} // namespace Engine

// What the page calls (web/page.js).
extern "C" {

// The frames, from now on: called at every display refresh; this returns to the page rather than
// waiting for it.
EMSCRIPTEN_KEEPALIVE void zorvanta_run_frames() {
    SDL_AddEventWatch(&Engine::wakeOnEvent, nullptr);
    emscripten_set_main_loop(&Engine::browserFrame, 0, false);
}

// The same report as the desktop's script command `state`, rectangles in CSS pixels. The text
// stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* zorvanta_state() {
    static std::string text;
    if (!Engine::page) return "null";
    Engine::Json::Value state = Engine::page->runner.currentState();
    Engine::toCssPixels(state, Engine::page->runner.backend().pixelsPerPoint().x);
    text = state.dump();
    return text.c_str();
}

// The page hidden (another tab, the phone's home screen, the tab closing) or shown again: the
// desktop's minimise and restore, so the stores are flushed and reminders scheduled or cancelled.
EMSCRIPTEN_KEEPALIVE void zorvanta_set_background(int background) {
    if (!Engine::page) return;
    Engine::wake();
    Engine::page->runner.setBackground(background != 0);
}

// The resources that come after the first frame are in, or could not be had (web/later.js): an
// event of its own brings a frame even on a still screen, as input does, so that what was shown
// without them is drawn again.
EMSCRIPTEN_KEEPALIVE void zorvanta_resources_arrived() {
    static const Uint32 arrived = SDL_RegisterEvents(1);
    SDL_Event event{};
    event.type = arrived;
    SDL_PushEvent(&event);
}

// The phone's Back, which the page takes from its history.
EMSCRIPTEN_KEEPALIVE void zorvanta_back() {
    if (!Engine::page) return;
    Engine::wake();
    Engine::page->runner.back();
}
}
