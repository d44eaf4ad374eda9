#pragma once

#include "analytics/ThirdPartyConfig.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class App;
}

namespace Services {

// The object of the start-up scene: it applies the engine settings, starts every service
// through G, initialises tracking, wires the ad events to tracking, starts the first ad loads
// and opens the home screen, once.
class Entrance : public Engine::Component {
public:
    // The tracking switches, set with the start-up scene.
    struct SuperData {
        Analytics::ThirdPartyConfig ThirdPartyConfig;
    };

    static constexpr const char* SceneName = "Startup";
    // Registers the start-up scene under SceneName: the scene and dialog managers, the objects
    // that longLivedObjects makes (the screens' sound manager and theme controller, and what the
    // start-up screen shows: they are supplied from above, since services may not reach the
    // screens), the saver and the Entrance with the tracking switches of the build settings.
    // Load it as the program's first scene.
    static void RegisterStartupScene(Engine::App& app, std::function<void()> longLivedObjects);

    explicit Entrance(SuperData superData) : _superData(std::move(superData)) {}

    // Makes one support object that lives across screen changes ("ApplovinAdsService"). The
    // makers of objects whose classes live above this folder are handed in by the program; they
    // run when the start-up object is created, before the services start, beside the ones made
    // here ("NotificationHelper").
    using ObjectInstance = std::function<void()>;
    static void AddObjectInstance(ObjectInstance make) { objectInstances().push_back(std::move(make)); }
    static void ClearObjectInstances() { objectInstances().clear(); }

protected:
    void awake() override;
    void start() override;

private:
    static std::vector<ObjectInstance>& objectInstances();
    // The support objects that outlive every screen.
    static void addObjectInstances();
    Engine::Routine initAllServices();
    Engine::Routine openFirstScene();
    static void registerAdEvents();
    static void loadAds();

    // Ad events may arrive on an ad SDK's thread; tracking runs on the frame thread.
    static void onBannerLeaveApp(const std::string& network);
    static void onInterstitialLeaveApp(const std::string& network);
    static void onRewardedAdReceivedReward(const std::string& network);
    static void onRewardedAdShowing(const std::string& network);
    static void onRewardedAdClosed(const std::string& network);

    SuperData _superData;
    bool _isGameReady = false;
};

} // namespace Services
