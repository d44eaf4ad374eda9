// The puzzle core's hot paths on the headless backend: starting the largest stage (read and parse
// its file, place and animate 48 cells, fit the camera), restarting grids up to the largest side
// the reader accepts, and one touch on a 48-cell grid.
#include "analytics/TrackingManager.h"
#include "core/GameController.h"
#include "core/GameWorldLayout.h"
#include "engine/App.h"
#include "engine/AudioClips.h"
#include "engine/Camera.h"
#include "engine/DataFolder.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "framework/Settings.h"
#include "progress/PreferenceHelper.h"
#include "progress/ProfileService.h"
#include "screens/game/GamePuzzleHost.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundManager.h"
#include "services/G.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr int Columns = 6, Rows = 8;

// A full grid numbered as a serpentine, top row first as stage files are.
std::string fullGrid(int columns, int rows) {
    std::string text = "[";
    for (int row = rows - 1; row >= 0; --row) {
        text += row == rows - 1 ? "[" : ",[";
        for (int column = 0; column < columns; ++column) {
            const int along = row % 2 == 0 ? column : columns - 1 - column;
            text += (column ? "," : "") + std::to_string(row * columns + along + 1);
        }
        text += "]";
    }
    return text + "]";
}

// The game's world with a full grid (the largest stage by default) stored as the one to play, and
// the services a stage start calls into (profile, sound manager; analytics switched off).
struct World {
    explicit World(int columns = Columns, int rows = Rows) {
        Framework::Settings::Load(); // from the program's resources, before the stage folder replaces them
        std::filesystem::create_directories(folder / "Levels");
        for (const char* name : C::Audio::Sound::DrawLines)
            Engine::AudioClips::add({name, 8000, 1, {0, 0}});
        for (const char* name : {C::Audio::Sound::OpenStage, C::Audio::Sound::LevelComplete})
            Engine::AudioClips::add({name, 8000, 1, {0, 0}});
        std::ofstream(folder / "Levels" / "Master_5_100") << fullGrid(columns, rows);
        Engine::Resources::setRoot(folder);
        Engine::DataFolder::set(folder / "data");
        Engine::Preferences::instance().deleteAll();
        Analytics::TrackingManager::Init({false, false, false});
        Progress::PreferenceHelper::SetLastPlayMode(Progress::StageMode::Master);
        Progress::PreferenceHelper::SetLastLevel(5);
        Progress::PreferenceHelper::SetLastStageNumber(100);
        Services::G::SetProfileService(std::make_shared<Progress::ProfileService>());
        Services::G::ProfileService()->PassTutorial();
        Engine::Node::create("SoundManager")->addComponent<Screens::SoundManager>();
        controller = &Core::GameWorldLayout::Create(nullptr, std::make_shared<Screens::GamePuzzleHost>());
        app.frame(1.f / 30);
    }
    ~World() {
        Services::G::Reset();
        Analytics::TrackingManager::Reset();
        Engine::AudioClips::clear();
        Engine::Resources::setRoot(previousRoot);
        std::filesystem::remove_all(folder);
    }
    Engine::Vec3 screenPointOf(int order) const {
        for (const auto& cell : controller->HistoryPanel())
            if (cell->OrderNum() == order)
                return Engine::Camera::main()->worldToScreenPoint(cell->node().position());
        return {};
    }

    const std::filesystem::path previousRoot = Engine::Resources::root();
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zorvanta-bench-core-" + std::to_string(::getpid()));
    Engine::HeadlessBackend backend;
    Engine::App app{backend};
    Core::GameController* controller = nullptr;
};

void StartLargestStage(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.controller->startGame();
        state.PauseTiming();
        world.app.frame(1.f / 30); // sweeps the tweens of the stage just replaced
        state.ResumeTiming();
    }
}
BENCHMARK(StartLargestStage)->Unit(benchmark::kMicrosecond);

// A shown stage of side x side cells started again, with the frame that follows (which sweeps
// the old cells' tweens): the cost should grow with the cells, not with their square.
void RestartStage(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    World world(side, side);
    for (auto _ : state) {
        world.controller->startGame();
        world.app.frame(1.f / 30);
    }
    state.counters["cells"] = side * side;
}
BENCHMARK(RestartStage)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

// The finger moves back and forth between the last two cells of a 47-cell line: each touch cuts
// the line back by one cell or extends it again.
void TouchOnLongLine(benchmark::State& state) {
    World world;
    for (int i = 0; i < 60; ++i)
        world.app.frame(1.f / 30); // the stage appears and becomes playable
    for (int order = 2; order < Columns * Rows; ++order) {
        // Cells are found by the controller under the finger; walk the serpentine.
        const int row = (order - 1) / Columns, along = (order - 1) % Columns;
        const int column = row % 2 == 0 ? along : Columns - 1 - along;
        world.controller->handleTouch(
            Engine::Camera::main()->worldToScreenPoint({float(column), float(row), 0}));
    }
    const Engine::Vec3 last = world.screenPointOf(47), beforeLast = world.screenPointOf(46);
    bool back = true;
    for (auto _ : state) {
        world.controller->handleTouch(back ? beforeLast : last);
        back = !back;
    }
    if (world.controller->HistoryPanel().size() < 46) state.SkipWithError("the line was not drawn");
}
BENCHMARK(TouchOnLongLine);

} // namespace
