#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Preferences.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "progress/CryptPrefs.h"
#include "progress/ProfileService.h"
#include "progress/StageModeExtension.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {
std::filesystem::path benchFolder() {
    return std::filesystem::temp_directory_path() / ("zorvanta-bench-progress-" + std::to_string(::getpid()));
}

void EncryptedIntGetSet(benchmark::State& state) {
    Engine::Preferences::instance().deleteAll();
    Progress::CryptPrefs::SetInt("HintCount", 10);
    for (auto _ : state) {
        const int hints = Progress::CryptPrefs::GetInt("HintCount", 10);
        Progress::CryptPrefs::SetInt("HintCount", hints + 1);
    }
}
BENCHMARK(EncryptedIntGetSet);

void finishStages(benchmark::State& state) {
    int stage = 0;
    for (auto _ : state) {
        Progress::StageModeExtension::UpdateCompleteStates(Progress::StageMode::Expert, 2, stage % 100 + 1);
        ++stage;
    }
}

// The progress rules alone: the store has no file, so its flush costs nothing.
void StageCompletionRules(benchmark::State& state) {
    Engine::Preferences::instance().deleteAll();
    finishStages(state);
}
BENCHMARK(StageCompletionRules)->Unit(benchmark::kMicrosecond);

// A real completion: the rules, then the store written and synced to disk.
void StageCompletionFlushed(benchmark::State& state) {
    std::filesystem::create_directories(benchFolder());
    auto& store = Engine::Preferences::instance();
    store.open(benchFolder() / "prefs.json");
    store.deleteAll();
    finishStages(state);
    store.open({});
    std::filesystem::remove_all(benchFolder());
}
BENCHMARK(StageCompletionFlushed)->Unit(benchmark::kMicrosecond);

// Serialise, encrypt and atomically replace the profile file (a pending save written on pause).
void ProfileSave(benchmark::State& state) {
    Engine::DataFolder::set(benchFolder());
    Engine::HeadlessBackend backend;
    Engine::App app(backend);
    {
        Progress::ProfileService service;
        for (auto _ : state) {
            service.IncreaseStartGameCount();
            app.pause(true);
        }
    }
    std::filesystem::remove_all(benchFolder());
}
BENCHMARK(ProfileSave)->Unit(benchmark::kMicrosecond);
} // namespace
