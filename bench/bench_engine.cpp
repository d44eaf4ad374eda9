// One frame of a busy scene: 200 active nodes with a sprite each, 50 running tweens and 20
// routines waiting, on the headless backend; and one buffer of the music mixed for the sound
// device.
#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/synth/VoiceMixer.h"

#include <benchmark/benchmark.h>

namespace {

// Never ends: one wait spans 30,000 frames of 1/30 s and the loop then begins another, so the
// number of waiting routines stays constant.
Engine::Routine waiting() {
    for (;;)
        co_await Engine::WaitSeconds{1000.f};
}

void BM_BusyFrame(benchmark::State& state) {
    Engine::HeadlessBackend backend;
    Engine::App app(backend);
    app.registerScene("bench", [] {});
    app.loadScene("bench");
    Engine::Node::create("camera")->addComponent<Engine::Camera>();
    std::vector<Engine::Node*> nodes;
    for (int i = 0; i < 200; ++i) {
        auto* node = Engine::Node::create("n" + std::to_string(i));
        // Positions repeat every 48 nodes: node 50 gets column 2, row 0, on top of node 2.
        node->setLocalPosition({float(i % 6), float(i / 6 % 8), 0});
        node->addComponent<Engine::SpriteRenderer>(Engine::Sprite{"cell"});
        nodes.push_back(node);
    }
    for (int i = 0; i < 50; ++i) {
        auto seq = Engine::Tweens::sequence(*nodes[size_t(i)]);
        Engine::Tweens::append(*seq, Engine::Tweens::scale(*nodes[size_t(i)], {1.2f, 1.2f, 1}, 0.5f));
        Engine::Tweens::append(*seq, Engine::Tweens::scale(*nodes[size_t(i)], {1, 1, 1}, 0.5f));
        // Repeats without end, since a sequence that finished would leave later frames less to do;
        // its second half returns to scale 1, where the next round starts.
        seq->loops = -1;
    }
    for (int i = 0; i < 20; ++i)
        nodes[size_t(i)]->StartRoutine(waiting());
    // Only whole frames are timed; the scene is built before the loop.
    for (auto _ : state)
        app.frame(1.f / 30);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The music is a mono loop at half the device's rate; the device asks for 1024 frames at a time.
void BM_MixMusic(benchmark::State& state) {
    std::vector<int16_t> samples(22050 * 4);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t((i * 37) % 20000 - 10000);
    const Engine::AudioClip music{"music", 22050, 1, std::move(samples)};
    Engine::VoiceMixer mixer(44100);
    mixer.play(music, 0.7f, true);
    std::vector<int16_t> out(2 * 1024);
    for (auto _ : state) {
        mixer.mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixMusic)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
