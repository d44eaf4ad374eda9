/*
 * Builds the start-up scene and carries the program from there to the home screen. Two routines
 * share the work: initAllServices, started in awake, brings up the services and tracking, while
 * openFirstScene, started in start, polls _isGameReady until that is done. Only then are the ad
 * events connected, the first ads requested and the home scene opened. The ad event handlers are
 * static and post their tracking to the frame thread.
 */
#include "services/Entrance.h"

#include "analytics/TrackingManager.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "framework/FrameworkLayout.h"
#include "framework/RoutineExtensions.h"
#include "framework/SceneManager.h"
#include "framework/Scenes.h"
#include "progress/AutoSaveGameData.h"
#include "progress/ProfileService.h"
#include "services/G.h"
#include "services/NotificationHelper.h"

#include <functional>

namespace Services {

namespace {
constexpr int targetFrameRate = 30;
// A profile started more often than this may see an interstitial on entering its first game.
constexpr int startsBeforeAdsAtStart = 4;

// Without an app there is no frame thread to post to, and the tracking call is dropped.
void onFrameThread(std::function<void()> track) {
    if (Engine::App::exists()) Engine::App::get().post(std::move(track));
}
} // namespace

void Entrance::RegisterStartupScene(Engine::App& app, std::function<void()> longLivedObjects) {
    // The body runs when the scene is built, not at registration, so the tracking switches are
    // read from the settings at that time.
    app.registerScene(SceneName, [longLivedObjects = std::move(longLivedObjects)] {
        Framework::FrameworkLayout::Create();
        if (longLivedObjects) longLivedObjects();
        // One saver for every screen: it lives as long as the app.
        Engine::Node* saver = Engine::Node::create("AutoSaveGameData");
        saver->addComponent<Progress::AutoSaveGameData>();
        saver->keepAcrossScenes();
        Engine::Node::create("Entrance")
            ->addComponent<Entrance>(SuperData{Analytics::ThirdPartyConfig::FromSettings()});
    });
}

std::vector<Entrance::ObjectInstance>& Entrance::objectInstances() {
    // A function-local static is built on first use, so makers can be added even while other
    // static objects are still being initialised.
    static std::vector<ObjectInstance> makers;
    return makers;
}

void Entrance::awake() {
    // Comes before the service routine is started, so the support objects already exist when the
    // services come up.
    addObjectInstances();
    StartRoutine(initAllServices());
    Engine::App::get().setTargetFrameRate(targetFrameRate);
    Engine::Input::setMultiTouchEnabled(false);
}

void Entrance::addObjectInstances() {
    for (const auto& make : objectInstances()) {
        // Caught per maker, so one that fails with a std::exception is logged and the next still
        // runs.
        try {
            make();
        } catch (const std::exception& e) {
            Engine::Log::error(std::string("start-up: a support object could not be made: ") + e.what());
        }
    }
    Engine::Node::create("NotificationHelper")->addComponent<NotificationHelper>();
}

void Entrance::start() {
    StartRoutine(openFirstScene());
}

Engine::Routine Entrance::initAllServices() {
    const auto init = Framework::RoutineExtensions::StartRoutine(*this, G::Init(*this));
    // Waits for G::Init to end; an exception that ended it is kept in init->e and checked below,
    // so start-up goes on to tracking and the home screen even then.
    co_await init->handle;
    if (init->e) {
        try {
            std::rethrow_exception(init->e);
        } catch (const std::exception& e) {
            Engine::Log::error(std::string("start-up: services stopped early: ") + e.what());
        } catch (...) {
            Engine::Log::error("start-up: services stopped early");
        }
    }
    Analytics::TrackingManager::Init(_superData.ThirdPartyConfig);
    // Set last, because it releases openFirstScene, whose ad events need tracking to be
    // initialised.
    _isGameReady = true;
}

Engine::Routine Entrance::openFirstScene() {
    while (!_isGameReady)
        co_await Engine::WaitFrame{};
    const Progress::ProfileService* profile = G::ProfileService();
    // With the limit at 4, a fourth start gives false and a fifth gives true; without a profile it
    // is false.
    G::NeedShowAdsStart = profile && profile->StartGameCount() > startsBeforeAdsAtStart;
    registerAdEvents();
    loadAds();
    co_await Engine::WaitEndOfFrame{};
    if (auto* scenes = Framework::SceneManager::GetInstance())
        scenes->GoToScene(C::Scenes::Home);
    else
        Engine::Log::error("start-up: no scene manager to open the home screen");
}

void Entrance::registerAdEvents() {
    IAdsService& ads = G::AdsService();
    // Must follow G::Init, which replaces the ads service: handlers added to an earlier fallback
    // would be lost with it. Being static functions, they have no target that can end, so they
    // keep working after this object is gone.
    ads.AddBannerLeaveAppEvent(&Entrance::onBannerLeaveApp);
    ads.AddInterstitialLeaveAppEvent(&Entrance::onInterstitialLeaveApp);
    ads.AddRewardedAdReceivedRewardEvent(&Entrance::onRewardedAdReceivedReward);
    ads.AddRewardedAdShowingEvent(&Entrance::onRewardedAdShowing);
    ads.AddRewardedAdClosedEvent(&Entrance::onRewardedAdClosed);
}

void Entrance::loadAds() {
    IAdsService& ads = G::AdsService();
    ads.SetAutoLoadAndShowBanner(true);
    // Called after registerAdEvents, so the handlers are in place before the first loads are
    // requested.
    ads.CheckAndReloadAds();
}

void Entrance::onBannerLeaveApp(const std::string& network) {
    // The name is captured by value, since the reference may no longer be valid when the posted
    // call runs. Leaving the app through an ad is what counts as a click on it.
    onFrameThread([network] { Analytics::TrackingManager::TrackClickBannerAd(network); });
}
void Entrance::onInterstitialLeaveApp(const std::string& network) {
    onFrameThread([network] { Analytics::TrackingManager::TrackClickInterstitialAd(network); });
}
void Entrance::onRewardedAdReceivedReward(const std::string& network) {
    onFrameThread([network] { Analytics::TrackingManager::TrackCompleteRewardedAd(network); });
}
void Entrance::onRewardedAdShowing(const std::string& network) {
    onFrameThread([network] { Analytics::TrackingManager::TrackShowRewardedAd(network); });
}
void Entrance::onRewardedAdClosed(const std::string& network) {
    onFrameThread([network] { Analytics::TrackingManager::TrackCloseRewardedAd(network); });
}

} // namespace Services
