/*
 * Runs the whole start-up sequence on a headless backend and checks what it leaves behind. The
 * fixture gives each test a fresh data folder and reset global state; a test then stores a
 * profile, preferences, settings or service factories, and only afterwards calls `startUp`, which
 * loads the start-up scene and steps frames. Log lines, the test services and the home screen
 * write to one journal, from which the order and number of events are read. The cases cover an
 * unreadable profile, stored values, ad events, failing services and a late remote fetch.
 */
#include "services/Entrance.h"

#include "analytics/TrackingManager.h"
#include "engine/App.h"
#include "engine/AudioClips.h"
#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "framework/C.h"
#include "framework/SceneController.h"
#include "framework/SceneManager.h"
#include "framework/Settings.h"
#include "progress/FilePaths.h"
#include "progress/LocalPersistentService.h"
#include "progress/ProfileData.h"
#include "progress/ProfileService.h"
#include "services/DataService.h"
#include "services/G.h"
#include "services/NotificationHelper.h"
#include "services/NullAdsService.h"
#include "services/NullLeaderboardService.h"
#include "services/RemoteConfigService.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

using Services::AdsBackfillMode;
using Services::G;

namespace {

std::vector<std::string> journal; // what happened, in order, across the services and screens

// The home screen of these tests: it only notes when it is entered.
class ProbeHome : public Framework::SceneController {
protected:
    void initialize() override { journal.push_back("home"); }
    void willLoad() override {}
    void didLoad() override {}
    void deinitialize() override {}
    void focus(bool) override {}
};

// An ads service that notes what start-up asks of it and lets a test raise its events.
class RecordingAds : public Services::NullAdsService {
public:
    // The service is created inside start-up and owned elsewhere, so this non-owning pointer is
    // how a test reaches it. The destructor clears it only if no newer instance has taken its
    // place.
    static inline RecordingAds* last = nullptr;
    RecordingAds() { last = this; }
    ~RecordingAds() override {
        if (last == this) last = nullptr;
    }

    void OnUpdateData(const Services::AdConfigurationData& data) override { updates.push_back(data); }
    void SetAutoLoadAndShowBanner(bool on) override { journal.push_back(on ? "banner on" : "banner off"); }
    void CheckAndReloadAds() override { journal.push_back("load ads"); }
    void AddBannerLeaveAppEvent(Services::AdEventHandler h) override { bannerLeaveApp.push_back(h); }
    void AddInterstitialLeaveAppEvent(Services::AdEventHandler h) override {
        interstitialLeaveApp.push_back(h);
    }
    void AddRewardedAdReceivedRewardEvent(Services::AdEventHandler h) override { reward.push_back(h); }
    void AddRewardedAdShowingEvent(Services::AdEventHandler h) override { rewardedShowing.push_back(h); }
    void AddRewardedAdClosedEvent(Services::AdEventHandler h) override { rewardedClosed.push_back(h); }

    // Handlers are collected rather than overwritten, so a test can see whether start-up
    // subscribed exactly once.
    std::vector<Services::AdEventHandler> bannerLeaveApp, interstitialLeaveApp, reward, rewardedShowing,
        rewardedClosed;
    std::vector<Services::AdConfigurationData> updates;
};

class FailingLeaderboard : public Services::NullLeaderboardService {
public:
    // The frame wait comes before the throw, so the exception leaves a coroutine that has already
    // been suspended, not the factory that made the service.
    Engine::Routine Initialize() override {
        co_await Engine::WaitFrame{};
        throw std::runtime_error("sign-in exploded");
    }
};

class StartupTest : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.f / 30;

    // Services, tracking, settings, preferences and the journal are shared by the whole process,
    // so each test has to begin by resetting them. Factories and settings of a test's own must be
    // set after this has run.
    void SetUp() override {
        journal.clear();
        folder = FreshTestFolder("zorvanta-startup");
        Engine::DataFolder::set(folder);
        Framework::Settings::Load();
        Framework::Settings::Set("IsEnableCloudAnalytic", false);
        Engine::Preferences::instance().deleteAll();
        Analytics::TrackingManager::Reset();
        G::Reset();
        // Every level but Error gets the "log: " prefix. The helpers below and the expected lines
        // depend on these two prefixes.
        previousSink = Engine::Log::setSink([](Engine::Log::Level level, const std::string& line) {
            journal.push_back((level == Engine::Log::Level::Error ? "error: " : "log: ") + line);
        });
        app.registerScene("Home", [] { Engine::Node::create("Home")->addComponent<ProbeHome>(); });
        Services::Entrance::RegisterStartupScene(app, {});
    }
    // `app` and `backend` are members and are destroyed only after this returns, so the services
    // are dropped while the app still exists. The old sink goes back in so that later log lines no
    // longer reach the journal.
    void TearDown() override {
        Services::Entrance::ClearObjectInstances();
        G::Reset();
        Analytics::TrackingManager::Reset();
        Engine::Log::setSink(previousSink);
        Engine::Preferences::instance().deleteAll();
        Framework::Settings::Load();
        std::filesystem::remove_all(folder);
    }

    // Time is handed to the app frame by frame instead of being waited for. The frame count is cut
    // to a whole number, about 90 for the default three seconds.
    void startUp(float seconds = 3) {
        app.loadScene(Services::Entrance::SceneName);
        for (int i = 0; i < static_cast<int>(seconds / frameTime); ++i)
            app.frame(frameTime);
    }
    // Call this before `startUp`, so that the profile is on disk when start-up looks for it.
    static void writeProfile(int startGameCount) {
        Progress::LocalPersistentService<Progress::ProfileData> file(C::FilePaths::Profile(), true);
        file.Load();
        file.Get().StartGameCount = startGameCount;
        file.Save();
    }
    // Matches the whole entry, while `position` matches only its beginning.
    static long count(const std::string& entry) { return std::count(journal.begin(), journal.end(), entry); }
    // Gives the index of the first match, or -1 if there is none. Since -1 is below every real
    // index, a "comes before" comparison says something only when the earlier entry is known to
    // exist.
    static long position(const std::string& prefix) {
        for (size_t i = 0; i < journal.size(); ++i)
            if (journal[i].rfind(prefix, 0) == 0) return static_cast<long>(i);
        return -1;
    }
    static long errorsMentioning(const std::string& part) {
        return std::count_if(journal.begin(), journal.end(), [&](const std::string& line) {
            return line.rfind("error: ", 0) == 0 && line.find(part) != std::string::npos;
        });
    }

    std::filesystem::path folder;
    Engine::Log::Sink previousSink;
    // Must stay above `app`, which is constructed from it and has to be destroyed first.
    Engine::HeadlessBackend backend;
    Engine::App app{backend};
};

TEST_F(StartupTest, AnUnreadableProfileStillReachesHomeOnceAfterTracking) {
    {
        // The inner block closes the stream, so the garbage is on disk before start-up reads the
        // profile.
        std::ofstream garbage(C::FilePaths::Profile(), std::ios::binary);
        garbage << "not a profile at all";
    }
    startUp();

    EXPECT_EQ(count("home"), 1);
    const long tracking = position("log: Tracking: <color=yellow>ConsoleLogAnalytic has init");
    // Without this check a missing tracking line would give -1 and pass the order check that
    // follows.
    ASSERT_GE(tracking, 0);
    EXPECT_LT(tracking, position("home")) << "home is opened only once tracking is up";
    EXPECT_GE(errorsMentioning(C::FilePaths::Profile().string()), 1) << "the bad file is logged";
    ASSERT_NE(G::ProfileService(), nullptr);
    EXPECT_EQ(G::ProfileService()->StartGameCount(), 0) << "read as a fresh profile";
    EXPECT_FALSE(G::NeedShowAdsStart);

    const auto& kept = app.keptScene().roots();
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const auto& node) {
        return node->name() == "NotificationHelper" &&
               node->template getComponent<Services::NotificationHelper>();
    })) << "the support objects outlive the start-up screen";

    EXPECT_EQ(app.targetFrameRate(), 30);
    // Two fingers with different ids go down before the same frame, yet only one may be counted.
    app.input().report(1, {100, 100}, Engine::TouchPhase::Began);
    app.input().report(2, {300, 300}, Engine::TouchPhase::Began);
    app.frame(frameTime);
    EXPECT_EQ(Engine::Input::touchCount(), 1) << "single touch";
}

class StartCountTest : public StartupTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(StartCountTest, AdsAtStartNeedMoreThanFourStartedGames) {
    const auto [starts, expected] = GetParam();
    writeProfile(starts);
    startUp();
    EXPECT_EQ(G::NeedShowAdsStart, expected) << starts << " games";
}

// Four and five sit on either side of the limit, so a shift by one in either direction fails a
// case.
INSTANTIATE_TEST_SUITE_P(Games, StartCountTest, ::testing::Values(std::pair{4, false}, std::pair{5, true}));

struct StoredMode {
    std::optional<int> stored;
    AdsBackfillMode mode;
    bool logged;
};

class BackfillModeTest : public StartupTest, public ::testing::WithParamInterface<StoredMode> {};

TEST_P(BackfillModeTest, AdsStartInTheStoredBackfillMode) {
    const StoredMode c = GetParam();
    // With nothing stored the key stays absent, because the fixture has emptied the preferences;
    // that is a different case from a stored 0, which selects None.
    if (c.stored)
        Engine::Preferences::instance().setInt(Framework::C::PlayerPrefKeys::AdsBackfillMode, *c.stored);
    startUp();
    // No factory is set here, so the default service is expected to be the null one, which can
    // report the mode it was initialised with.
    auto* ads = dynamic_cast<Services::NullAdsService*>(&G::AdsService());
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->InitializedMode(), c.mode);
    // Only the 7 expects an error line; falling back because nothing is stored has to stay silent.
    EXPECT_EQ(errorsMentioning("backfill mode") > 0, c.logged);
}

// An empty store starts the ads in backfill mode; a value no mode has reads as that default.
INSTANTIATE_TEST_SUITE_P(Stored, BackfillModeTest,
                         ::testing::Values(StoredMode{std::nullopt, AdsBackfillMode::Backfill, false},
                                           StoredMode{0, AdsBackfillMode::None, false},
                                           StoredMode{2, AdsBackfillMode::ForceUse, false},
                                           StoredMode{7, AdsBackfillMode::Backfill, true}));

TEST_F(StartupTest, AdEventsReachTrackingAndTheFirstLoadsPrecedeHome) {
    // Registered objects outlast a single start-up, so TearDown clears them again.
    Services::Entrance::AddObjectInstance([] { journal.push_back("support object"); });
    G::Factories factories;
    factories.AdsService = [] {
        journal.push_back("ads service");
        return std::make_unique<RecordingAds>();
    };
    G::SetFactories(factories);
    startUp();
    EXPECT_EQ(count("support object"), 1);
    EXPECT_LT(position("support object"), position("ads service"))
        << "support objects come before the services";
    RecordingAds* ads = RecordingAds::last;
    ASSERT_NE(ads, nullptr);
    EXPECT_LT(position("banner on"), position("load ads"));
    EXPECT_LT(position("load ads"), position("home"));

    const struct {
        std::vector<Services::AdEventHandler>* handlers;
        const char* event;
    } cases[] = {{&ads->bannerLeaveApp, "ClickBannerAd"},
                 {&ads->interstitialLeaveApp, "ClickInterstitialAd"},
                 {&ads->reward, "CompleteRewardedAd"},
                 {&ads->rewardedShowing, "ShowRewardedAd"},
                 {&ads->rewardedClosed, "CloseRewardedAd"}};
    for (const auto& c : cases) {
        // Exactly one handler is required: with none, `front()` below would be invalid, and with
        // two the event could be tracked twice.
        ASSERT_EQ(c.handlers->size(), 1u) << c.event;
        // The parameter list is expected to be empty, so the adapter name given to the handler
        // must not show up in the tracked line.
        const std::string line =
            std::string("log: Tracking: <color=green>") + c.event + " with params: </color>";
        // Raised on another thread, as an ad SDK would; tracked on the frame thread.
        std::thread([&] { c.handlers->front()("com.google.ads.mediation.admob.AdMobAdapter"); }).join();
        // The thread has been joined, so the handler has already finished; a count of 0 therefore
        // means the event is waiting for the next frame, not that it is still on its way.
        EXPECT_EQ(count(line), 0) << c.event;
        app.frame(frameTime);
        EXPECT_EQ(count(line), 1) << c.event;
    }
}

TEST_F(StartupTest, AFailingServiceIsReplacedAndTheLaterOnesStillStart) {
    G::Factories factories;
    // The return type has to be spelled out, since a lambda that only throws would be deduced to
    // return void.
    factories.AdsService = []() -> std::unique_ptr<Services::IAdsService> {
        throw std::runtime_error("no ad SDK");
    };
    factories.LeaderboardService = [] { return std::make_unique<FailingLeaderboard>(); };
    G::SetFactories(factories);
    startUp();
    EXPECT_EQ(count("home"), 1);
    EXPECT_NE(dynamic_cast<Services::NullAdsService*>(&G::AdsService()), nullptr);
    // The two services fail at different points, one while being made and one during
    // initialisation, and each failure must be logged once.
    EXPECT_EQ(errorsMentioning("no ad SDK"), 1);
    EXPECT_EQ(errorsMentioning("sign-in exploded"), 1);
    EXPECT_EQ(dynamic_cast<FailingLeaderboard*>(&G::LeaderboardService()), nullptr)
        << "replaced by the stand-in";
    EXPECT_FALSE(G::DataService().ShopItems().empty()) << "the data files were read";
}

// The remote configuration as the settings describe it, handing what it fetched to whichever
// ads service start-up made, without start-up waiting for the fetch.
TEST_F(StartupTest, FetchedAdIdsReachTheAdsServiceAfterHome) {
    const auto remote = folder / "remote.json";
    std::ofstream(remote) << R"({"admob_interstitial_id_android": "fetched-interstitial"})";
    Framework::Settings::Set("RemoteConfigFile", remote.string());
    // The delay is chosen to fall between the two checks: longer than the one second run by
    // `startUp(1)`, shorter than the roughly two seconds reached after the extra frames.
    Framework::Settings::Set("RemoteConfigLatencySeconds", 1.5);
    G::Factories factories;
    factories.AdsService = [] { return std::make_unique<RecordingAds>(); };
    factories.RemoteConfigService = [] { return std::make_unique<Services::RemoteConfigService>(); };
    G::SetFactories(factories);
    startUp(1);
    EXPECT_EQ(count("home"), 1);
    ASSERT_NE(RecordingAds::last, nullptr);
    // Home is already open here while the fetch is still pending, which shows that start-up did
    // not wait for it.
    EXPECT_TRUE(RecordingAds::last->updates.empty());
    for (int i = 0; i < 30; ++i)
        app.frame(frameTime);
    // Exactly one update is expected, and the assertion also guards the access to element 0 below.
    ASSERT_EQ(RecordingAds::last->updates.size(), 1u);
    EXPECT_EQ(RecordingAds::last->updates[0].Admob_Interstitial_AUID, "fetched-interstitial");
}

} // namespace
