// The desktop backend's costs under the software renderer with no display: a game-screen frame
// (48 cells, the line, hint marks, the moving hand, the HUD) as it changes and drawn whole, shape
// rasterising and building the sound bank.

#include "engine/art/ShapeLibrary.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/synth/SoundBank.h"
#include "framework/Settings.h"
#include "screens/art/ScreenShapes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace Engine;

// What the game screen draws with a 6 x 8 stage, half of it drawn, hints shown, the hand at
// a point along its way.
DrawList gameScreen(float handStep) {
    DrawList list;
    list.clearColor = {0.09f, 0.1f, 0.16f};
    const float cell = 78, left = 270 - 2.5f * cell, bottom = 500 + 3.5f * cell;
    const Color fill{0.99f, 0.55f, 0.24f}, idle{0.22f, 0.25f, 0.34f}, route{1, 0.93f, 0.83f};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 6; ++c) {
            const Vec2 at(left + float(c) * cell, bottom - float(r) * cell);
            const bool drawn = r < 4;
            list.commands.push_back(
                DrawCommand::makeSprite("cell", at, {cell * 0.9f, cell * 0.9f}, drawn ? fill : idle));
            if (drawn) {
                list.commands.push_back(DrawCommand::makeSprite("bridge", at + Vec2(cell * 0.5f, 0),
                                                                {cell * 0.5f, cell * 0.5f}, fill));
                list.commands.push_back(DrawCommand::makeSprite(c % 5 ? "route_straight" : "route_corner", at,
                                                                {cell, cell}, route, 90));
            } else if (r == 4) {
                list.commands.push_back(
                    DrawCommand::makeSprite("hint", at, {cell * 0.3f, cell * 0.3f}, fill.withAlpha(0.6f)));
                list.commands.push_back(DrawCommand::makeSprite("hint_link", at + Vec2(cell * 0.5f, 0),
                                                                {cell, cell * 0.14f}, fill.withAlpha(0.6f)));
            }
        }
    }
    list.commands.push_back(DrawCommand::makeSprite("hand", {left + handStep * cell, bottom - 4 * cell + 40},
                                                    {94, 94}, Color::white()));
    list.commands.push_back(
        DrawCommand::makeText("Beginner", {270, 60}, {400, 50}, 30, TextAlign::Center, true));
    list.commands.push_back(DrawCommand::makeText("Level 1 - 1", {270, 100}, {400, 40}, 24));
    for (float x : {90.f, 270.f, 450.f}) {
        list.commands.push_back(DrawCommand::makeSprite("panel:18", {x, 900}, {120, 80}, fill));
        list.commands.push_back(DrawCommand::makeSprite(x < 100   ? "bulb"
                                                        : x < 300 ? "video"
                                                                  : "pause",
                                                        {x, 900}, {56, 56}, Color::white()));
    }
    list.commands.push_back(DrawCommand::makeText("12", {120, 870}, {40, 30}, 20, TextAlign::Center, true));
    return list;
}

// The game's art, as the program registers it at start-up.
const bool gameShapes = (Screens::ScreenShapes::Register(), true);

SdlOptions dummyOptions() {
    SdlOptions options;
    options.dummyVideo = true;
    options.width = 540;
    options.height = 960;
    options.fontPath = Framework::Settings::GetResourcePath("FontPath");
    options.fontBoldPath = Framework::Settings::GetResourcePath("FontBoldPath");
    options.fontDisplayPath = Framework::Settings::GetResourcePath("FontDisplayPath");
    options.fontFallbackPath = Framework::Settings::GetResourcePath("FontFallbackPath");
    return options;
}

void BM_GameScreenFrame(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlBackend backend(dummyOptions());
    int frame = 0;
    for (auto _ : state) {
        // The hand moves a little every frame, as the tutorial's does.
        backend.render(gameScreen(float(frame++ % 60) / 12.f));
        backend.present();
    }
}
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn whole every time, as after a scene change or while a fade covers it all.
void BM_GameScreenFrameWhole(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlBackend backend(dummyOptions());
    int frame = 0;
    for (auto _ : state) {
        backend.invalidate();
        backend.render(gameScreen(float(frame++ % 60) / 12.f));
        backend.present();
    }
}
BENCHMARK(BM_GameScreenFrameWhole)->Unit(benchmark::kMicrosecond);

void BM_RasteriseShape(benchmark::State& state, const char* shape, int size) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ShapeLibrary::rasterise(shape, size, size));
}
BENCHMARK_CAPTURE(BM_RasteriseShape, cell_78, "cell", 78)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RasteriseShape, hand_94, "hand", 94)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RasteriseShape, panel_400, "panel:36", 400)->Unit(benchmark::kMicrosecond);

void BM_SoundBankEffects(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SoundBank::makeEffects());
}
BENCHMARK(BM_SoundBankEffects)->Unit(benchmark::kMillisecond);

void BM_SoundBankMusic(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SoundBank::makeMusic());
}
BENCHMARK(BM_SoundBankMusic)->Unit(benchmark::kMillisecond);

} // namespace
