// The zorvanta program: reads the command line and settings, opens the window (or an
// off-screen one), builds the sounds and the first scene, and runs the frame loop or a script.

#include "app/CommandLine.h"
#include "app/NotificationList.h"
#include "app/ResourceFolder.h"
#include "app/UserFolder.h"
#include "core/DailyPlay.h"

#include "ads/AdsService.h"
#include "ads/applovin/ApplovinAdsService.h"

#include "engine/App.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/DataFolderLock.h"
#include "engine/HeapPolicy.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/backend/sdl/FrameLoop.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRunner.h"
#include "engine/script/Script.h"
#include "engine/synth/SoundBaker.h"
#include "framework/Settings.h"
#include "framework/XRandom.h"
#include "progress/KeySettings.h"
#include "progress/StateReport.h"
#include "screens/BackButton.h"
#include "screens/GameMark.h"
#include "screens/ScreensRegistry.h"
#include "services/Entrance.h"
#include "services/G.h"
#include "services/GoogleLeaderboardService.h"
#include "services/LocalNotificationService.h"
#include "services/RemoteConfigService.h"

#include <SDL.h>

#include <csignal>
#include <iostream>
#include <memory>

namespace {

// The preference store inside the data folder.
constexpr const char* kStoreFile = "preferences.json";
// Window managers scale the window icon to what they show; this is sharp in task bars and
// window switchers alike.
constexpr int kWindowIconSize = 64;
// The exit status of a game started on a data folder another game is using.
constexpr int kFolderInUse = 3;

// SDL hands out its folders as texts the caller frees.
std::filesystem::path takeSdlFolder(char* folder, const std::string& failure) {
    if (!folder) throw std::runtime_error(failure + ": " + SDL_GetError());
    const std::filesystem::path path = folder;
    SDL_free(folder);
    return path;
}

// The game's data folder; SDL creates the per-user one when it is missing.
std::filesystem::path dataFolder(const CommandLine& cl) {
    if (!cl.dataDir.empty()) return cl.dataDir;
    return takeSdlFolder(SDL_GetPrefPath("Zorvanta", "Zorvanta"), "no per-user data folder");
}

// The same folder for the reports, which must not create it.
std::filesystem::path dataFolderToRead(const CommandLine& cl) {
    return cl.dataDir.empty() ? UserFolder::Find() : cl.dataDir;
}

std::filesystem::path resourceFolder(const CommandLine& cl) {
    if (!cl.resources.empty()) return ResourceFolder::Given(cl.resources);
    return ResourceFolder::BesideProgram(
        takeSdlFolder(SDL_GetBasePath(), "cannot tell where the program is"));
}

// The settings, checked before any window opens or stored file is touched: a bad key setting
// would make good progress look lost or damaged.
void loadSettings(const CommandLine& cl) {
    Engine::Resources::setRoot(resourceFolder(cl));
    Framework::Settings::Load(cl.settings);
    Progress::KeySettings::Check();
}

// `zorvanta state`: the stored progress, decrypted, as JSON on standard output. A pure read:
// nothing in the data folder is created, moved or written, and the output is always JSON.
int printState(const CommandLine& cl) {
    loadSettings(cl);
    Engine::DataFolder::setForReading(dataFolderToRead(cl));
    const auto report = Progress::StateReport::ToJson(Engine::DataFolder::path() / kStoreFile);
    std::cout << Engine::Json::Dump(report, 2) << '\n';
    return 0;
}

// The real services; G falls back to do-nothing ones for any that cannot be made or started.
// The ads service lives above services/, so it comes in here, and so does the AppLovin object
// that start-up makes before the services.
Services::G::Factories realServices() {
    Services::G::Factories factories;
    factories.AdsService = [] { return std::make_unique<Ads::AdsService>(); };
    factories.RemoteConfigService = [] { return std::make_unique<Services::RemoteConfigService>(); };
    factories.LocalNotificationService = [] {
        return std::make_unique<Services::LocalNotificationService>();
    };
    factories.LeaderboardService = [] { return std::make_unique<Services::GoogleLeaderboardService>(); };
    return factories;
}

void addSupportObjects() {
    Services::Entrance::AddObjectInstance([] {
        Engine::Node::create(Ads::ApplovinAdsService::ReceiverName)->addComponent<Ads::ApplovinAdsService>();
    });
}

int printNotifications(const CommandLine& cl) {
    loadSettings(cl);
    Engine::DataFolder::setForReading(dataFolderToRead(cl));
    NotificationList::Print(std::cout);
    return 0;
}

// The density assumed when the display reports none. Screens run from about 72 to 640 dots an
// inch; a value far outside would size the banner and the text beyond any window.
float defaultDpi() {
    constexpr double lowest = 50, highest = 1000;
    const double fallback = Engine::SdlOptions{}.defaultDpi;
    const double dpi = Framework::Settings::GetNumberOr("DefaultDpi", fallback);
    if (dpi >= lowest && dpi <= highest) return float(dpi);
    Engine::Log::error("setting \"DefaultDpi\" in " + Framework::Settings::SourceOf("DefaultDpi") + " is " +
                       Engine::Log::excerpt(std::to_string(dpi), 40) + ", not between " +
                       std::to_string(int(lowest)) + " and " + std::to_string(int(highest)) + "; using " +
                       std::to_string(int(fallback)));
    return float(fallback);
}

Engine::SdlOptions backendOptions(const CommandLine& cl) {
    Engine::SdlOptions options;
    options.dummyVideo = cl.dummyVideo;
    options.width = cl.windowWidth;
    options.height = cl.windowHeight;
    options.fontPath = Framework::Settings::GetResourcePath("FontPath");
    options.fontBoldPath = Framework::Settings::GetResourcePath("FontBoldPath");
    options.fontDisplayPath = Framework::Settings::GetResourcePath("FontDisplayPath");
    options.fontFallbackPath = Framework::Settings::GetResourcePath("FontFallbackPath");
    options.defaultDpi = defaultDpi();
    options.icon = [] { return Screens::GameMark::Icon(kWindowIconSize); };
    options.appId = ZORVANTA_APP_ID;
    options.renderer = cl.renderer.empty() ? Framework::Settings::GetString("Renderer") : cl.renderer;
    return options;
}

// What a running game owns, made in this order and gone in the reverse. The sounds are made
// each when first wanted (on a thread of their own where the platform has threads).
struct Session {
    Engine::SoundBaker sounds{Engine::SoundBank::recipes()};
    Engine::SdlBackend backend;
    Engine::App app{backend};
    Engine::SdlRunner runner;

    Session(const CommandLine& cl, Engine::SdlRunner::Clock::time_point start)
        : backend(backendOptions(cl)), runner(backend, app, cl.fixedStep, start) {}
};

int play(const CommandLine& cl, Engine::SdlRunner::Clock::time_point start) {
    Engine::HeapPolicy::KeepLargeBlocksMapped();
    // The game's output is only its log: when its reader goes (a terminal pipeline's pager or tee
    // quit), a log line is a failed write, not the end of the game without its quit.
    std::signal(SIGPIPE, SIG_IGN);
    // A bad script stops the program before any window opens.
    const auto script =
        cl.script.empty() ? std::vector<Engine::ScriptCommand>{} : Engine::Script::load(cl.script);
    loadSettings(cl);
    Engine::DataFolder::set(dataFolder(cl));
    // Two games on one folder would each write back what the other saved.
    const Engine::DataFolderLock lock(Engine::DataFolder::path());
    // Writes an earlier game was killed inside left their temporaries; no one else writes here.
    if (lock.held()) Engine::AtomicFile::removeTemporaries(Engine::DataFolder::path());
    if (cl.seed) Framework::XRandom::Seed(*cl.seed);
    Core::DailyPlay::SetToday(cl.today);
    Engine::Preferences::instance().open(Engine::DataFolder::path() / kStoreFile);
    Progress::KeySettings::CheckStore();
    const auto session = std::make_shared<Session>(cl, start);
    Engine::SdlRunner& runner = session->runner;
    Screens::RegisterAll(session->app);
    Services::G::SetFactories(realServices());
    addSupportObjects();
    Services::Entrance::RegisterStartupScene(session->app, &Screens::CreateStartupScreen);
    runner.setBackHandler(&Screens::BackButton::Press);
    session->app.loadScene(Services::Entrance::SceneName);
    // The window shows the start-up screen before anything is waited for.
    runner.step();
    // When the app has quit. The services go while the app still runs: they detach from the SDKs
    // and objects they use. The game flushes at quit (AutoSaveGameData); the last flush catches
    // anything written after.
    auto finish = [session] {
        Services::G::Reset();
        Engine::Preferences::instance().flush();
    };
    if (cl.script.empty()) {
        Engine::FrameLoop::Run(runner, finish);
    } else {
        runner.runScript(script);
        finish();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto start = Engine::SdlRunner::Clock::now();
    CommandLine cl;
    try {
        cl = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "zorvanta: " << e.what() << '\n' << CommandLine::usage();
        return 2;
    }
    try {
        switch (cl.command) {
        case CommandLine::Command::Help:
            std::cout << CommandLine::help();
            return 0;
        case CommandLine::Command::Version:
            std::cout << "zorvanta " << ZORVANTA_VERSION << '\n';
            return 0;
        case CommandLine::Command::State:
            return printState(cl);
        case CommandLine::Command::Notifications:
            return printNotifications(cl);
        case CommandLine::Command::Play:
            break;
        }
        return play(cl, start);
    } catch (const Engine::DataFolderLock::InUse& e) {
        std::cerr << "zorvanta: " << e.what() << '\n';
        return kFolderInUse;
    } catch (const std::exception& e) {
        std::cerr << "zorvanta: " << e.what() << '\n';
        return 1;
    }
}
