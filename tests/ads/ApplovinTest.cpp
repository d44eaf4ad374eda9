// The AppLovin service: its reports and markers, its ready flags, its key, and being the one
// object of its name.

#include "AdsFixture.h"

#include "framework/C.h"
#include "sdk/applovin/AppLovin.h"

namespace {

using Ads::ApplovinAdsService;

// Every list a report can raise, each with a listener of its own.
struct ApplovinEvents {
    // Each list's name with its listener, in the order of the table in listen(), which is also the
    // order heard() reports in.
    std::vector<std::pair<std::string, Listener*>> lists;

    // The lists are static members of the service, so subscribing needs no service object. Calling
    // this twice would add a second set of listeners and report each event twice, so make() calls
    // it once.
    void listen() {
        const std::pair<const char*, Services::AdEvent*> all[] = {
            {"InterstitialLoaded", &ApplovinAdsService::OnInterstitialLoadedEvent},
            {"InterstitialFailed", &ApplovinAdsService::OnInterstitialFailedEvent},
            {"InterstitialClosed", &ApplovinAdsService::OnInterstitialClosedEvent},
            {"InterstitialLeaveApp", &ApplovinAdsService::OnInterstitialLeaveAppEvent},
            {"RewardedLoaded", &ApplovinAdsService::OnRewardedAdLoadedEvent},
            {"RewardedFailed", &ApplovinAdsService::OnRewardedAdFailedEvent},
            {"Reward", &ApplovinAdsService::OnRewardedAdReceivedRewardEvent},
            {"RewardedClosed", &ApplovinAdsService::OnRewardedAdClosedEvent},
            {"RewardedLeaveApp", &ApplovinAdsService::OnRewardedAdLeaveAppEvent},
            {"BannerLoaded", &ApplovinAdsService::OnBannerLoadedEvent},
            {"BannerFailed", &ApplovinAdsService::OnBannerFailedEvent},
            {"BannerLeaveApp", &ApplovinAdsService::OnBannerLeaveAppEvent}};
        for (const auto& [name, event] : all) {
            // A separate node and listener for each list is what lets heard() tell which list was
            // raised, since the listener itself records only the text.
            auto* listener = Engine::Node::create(name)->addComponent<Listener>();
            event->Add({listener, &Listener::heard});
            lists.emplace_back(name, listener);
        }
    }
    // "List:text" for everything heard since the last clear, list by list.
    std::vector<std::string> heard() const {
        // The result is grouped by list and not by time: two entries from different lists say
        // nothing about which event came first.
        std::vector<std::string> all;
        for (const auto& [name, listener] : lists)
            for (const auto& text : listener->texts())
                all.push_back(name + ":" + text);
        return all;
    }
    void clear() {
        for (auto& [name, listener] : lists)
            listener->clear();
    }
};

class ApplovinTest : public AdsTest {
protected:
    // The node must carry ReceiverName because the SDK finds the service by that name. Adding the
    // component also starts the preload of one interstitial, so a test that counts loads or events
    // has to allow for it.
    ApplovinAdsService& make() {
        Engine::Node::create(ApplovinAdsService::ReceiverName)->addComponent<ApplovinAdsService>();
        events.listen();
        return applovin();
    }
    ApplovinEvents events;
};

// One report and its whole effect. The flags are those after a start with all three set, so a
// false means that this report cleared it.
struct Report {
    const char* text;
    const char* heard;                   // the list raised, or "" for none
    bool interstitial, rewarded, banner; // the flags afterwards
};

class MarkerTest : public ApplovinTest, public ::testing::WithParamInterface<Report> {};

TEST_P(MarkerTest, TheFirstMarkerInTableOrderDecides) {
    const Report r = GetParam();
    ApplovinAdsService& service = make();
    // Start from every flag set, so a report that clears one shows.
    service.onAppLovinEventReceived("LOADEDINTER");
    service.onAppLovinEventReceived("LOADEDREWARDED");
    service.onAppLovinEventReceived("DISPLAYEDBANNER");
    // Two of the three preparing reports raise lists of their own; without clearing, their texts
    // would mix with those of the report under test.
    events.clear();

    service.onAppLovinEventReceived(r.text);
    const std::vector<std::string> expected =
        *r.heard ? std::vector<std::string>{std::string(r.heard) + ":" + r.text} : std::vector<std::string>{};
    // Comparing everything heard, and not just the expected list, also proves that no second list
    // was raised. The listeners get the full report, so "sdk: LOADEDINTER now" is expected with
    // its surrounding text.
    EXPECT_EQ(events.heard(), expected);
    EXPECT_EQ(service.IsInterstitialLoaded(), r.interstitial);
    EXPECT_EQ(service.IsRewardedAdLoaded(), r.rewarded);
    EXPECT_EQ(service.IsShowBanner(), r.banner);
}

// In the row with two markers, the closing marker stands first in the text, yet CLICKED decides
// and the rewarded flag stays up. So a report has one effect, however many markers it holds.
INSTANTIATE_TEST_SUITE_P(
    Reports, MarkerTest,
    ::testing::Values(Report{"sdk: LOADEDINTER now", "InterstitialLoaded", true, true, true},
                      Report{"LOADINTERFAILED", "InterstitialFailed", false, true, true},
                      Report{"HIDDENINTER", "InterstitialClosed", false, true, true},
                      Report{"CLICKED", "InterstitialLeaveApp", true, true, true},
                      Report{"LOADEDREWARDED", "RewardedLoaded", true, true, true},
                      Report{"LOADREWARDEDFAILED", "RewardedFailed", true, false, true},
                      Report{"HIDDENREWARDED", "RewardedClosed", true, false, true},
                      Report{"ab REWARDAPPROVEDINFO cd", "Reward", true, true, true},
                      Report{"USERCLOSEDEARLY", "RewardedLeaveApp", true, true, true},
                      Report{"DISPLAYEDBANNER", "", true, true, true},
                      Report{"HIDDENBANNER", "", true, true, false},
                      // Two markers: the one earlier in the table decides.
                      Report{"HIDDENREWARDED after CLICKED", "InterstitialLeaveApp", true, true, true},
                      Report{"nothing known", "", true, true, true}),
    [](const auto& info) { return "Report" + std::to_string(info.index); });

TEST_F(ApplovinTest, AClosedVideoStartsTheNextLoadBeforeItsClosingReport) {
    ApplovinAdsService& service = make();
    // The preload is an interstitial, and letting it finish leaves no load under way. The rewarded
    // video that becomes ready at the end can then only come from the close.
    wait(1.5f); // the preload of Init
    ApplovinAdsService::OnRewardedAdClosedEvent.Add({host, &Listener::heard});
    service.onAppLovinEventReceived("LOADEDREWARDED");
    service.onAppLovinEventReceived("HIDDENREWARDED");
    // The close takes the flag down at once, although the next load has been asked for; it rises
    // again only when that load reports.
    EXPECT_FALSE(service.IsRewardedAdLoaded());
    EXPECT_EQ(host->count(), 1u);
    wait(1.5f);
    EXPECT_TRUE(service.IsRewardedAdLoaded()) << "the load started by the close has come in";
}

TEST_F(ApplovinTest, AClickWhileAnInterstitialIsReadyStartsNoPreload) {
    ApplovinAdsService& service = make();
    wait(1.5f);
    ASSERT_TRUE(service.IsInterstitialLoaded()) << "Init preloads one";
    events.clear();
    service.onAppLovinEventReceived("CLICKED");
    wait(1.5f);
    // A preload would have reported within the wait and added an InterstitialLoaded entry, so the
    // click standing alone shows that none was started.
    EXPECT_EQ(events.heard(), std::vector<std::string>{"InterstitialLeaveApp:CLICKED"})
        << "no new load reported";
}

TEST_F(ApplovinTest, ShowingBeforeAnythingIsReadyOnlyLoads) {
    fill(applovinStandIn(), 0);
    ApplovinAdsService& service = make();
    wait(1.5f); // Init's preload finds nothing
    // Loads() counts requests, including those that find nothing, so the preload without a fill
    // already makes it 1.
    EXPECT_EQ(applovinStandIn().Loads(), 1);
    service.ShowInterstitial();
    service.ShowRewardedAd();
    step(2);
    EXPECT_TRUE(adOnScreen().empty());
    // One preload, one for the interstitial and one for the video make 3. Two frames are enough
    // because the request is counted when it is made, not when it ends.
    EXPECT_EQ(applovinStandIn().Loads(), 3) << "each show asked for a load instead";
}

TEST_F(ApplovinTest, ASecondObjectDestroysItselfAndTheFirstKeepsItsFlags) {
    ApplovinAdsService& first = make();
    first.onAppLovinEventReceived("LOADEDREWARDED");
    Engine::Node* second = Engine::Node::create(ApplovinAdsService::ReceiverName);
    second->addComponent<ApplovinAdsService>();
    // The second object is marked for destruction while it is being added, and the node goes away
    // with a later frame. The step below lets that happen before the first object is checked for
    // damage.
    EXPECT_TRUE(second->isDestroying());
    step();
    EXPECT_EQ(ApplovinAdsService::Instance(), &first);
    EXPECT_TRUE(first.IsRewardedAdLoaded());
}

TEST_F(ApplovinTest, TheStoredKeyWinsOverTheBuiltInOne) {
    make();
    EXPECT_EQ(Sdk::AppLovin::SdkKey(), Framework::C::ApplovinSdkKey());
    EXPECT_EQ(Sdk::AppLovin::SdkKey().size(), 86u);
    // The stored key has to pass the same check as the built-in one: 86 letters, digits or
    // underscores. A shorter text would bring up the logged error that is checked below.
    const std::string stored(86, 'k');
    Engine::Preferences::instance().setString(Framework::C::PlayerPrefKeys::ApplovinSdkKey, stored);
    // The key is chosen in Init, so a value stored after the start takes effect only when Init
    // runs again.
    applovin().Init();
    EXPECT_EQ(Sdk::AppLovin::SdkKey(), stored);
    EXPECT_EQ(logged("error: AppLovin: the SDK key is not 86 letters, digits or underscores"), 0u);
}

TEST_F(ApplovinTest, TheSdkReportsReachTheServiceByNameOnTheFrameLoop) {
    ApplovinAdsService& service = make();
    // The preload has been asked for, but its report needs the frame loop to run, so the flag is
    // down until the wait.
    EXPECT_FALSE(service.IsInterstitialLoaded());
    wait(1.5f);
    EXPECT_TRUE(service.IsInterstitialLoaded());
    // The checks below read the first entry, so the test must stop here if nothing was heard.
    ASSERT_EQ(events.heard().size(), 1u);
    EXPECT_NE(events.heard()[0].find("LOADEDINTER"), std::string::npos);
    EXPECT_NE(events.heard()[0], "InterstitialLoaded:LOADEDINTER")
        << "the marker comes among other characters";
}

} // namespace
