#include "engine/backend/sdl/FrameLoop.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <emscripten.h>

#include <algorithm>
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

void browserFrame() {
    page->runner.stepWhenDue();
    if (page->runner.finished()) {
        emscripten_cancel_main_loop();
        page->finish();
        return;
    }
    callAtTheAppsRate();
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
    // The first frame was drawn before the loop: the page learns when, for its figures.
    EM_ASM(Module.zorvantaPage.started());
    // Called at every display refresh; this returns to the page rather than waiting for it.
    emscripten_set_main_loop(&browserFrame, 0, false);
}

} // namespace Engine

// What the page calls (web/page.js).
extern "C" {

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
    if (Engine::page) Engine::page->runner.setBackground(background != 0);
}

// The phone's Back, which the page takes from its history.
EMSCRIPTEN_KEEPALIVE void zorvanta_back() {
    if (Engine::page) Engine::page->runner.back();
}
}
