// The ads service over the SDK stand-ins: which network serves in each backfill mode, the
// banner's loading and back-off, reloads after closing, and the subscriber lists.

#include "AdsFixture.h"

#include "ads/AdFactory.h"
#include "ads/admob/AdmobBannerAd.h"
#include "framework/C.h"
#include "sdk/admob/BannerView.h"

using Services::AdsBackfillMode;

namespace {

// The order matters: servingName uses the enumerator's number as an index into its own table of
// kind names, so a new kind has to be added in both places at the same position.
enum class Kind { Banner, Interstitial, Rewarded };

// One row of the serving table. The expected text is compared as it stands with what
// bannerOnScreen or adOnScreen returns, so its spelling has to be that of the test ads.
struct Serving {
    AdsBackfillMode mode;
    bool admobFills;
    Kind kind;
    const char* expected; // the network whose test ad appears, or "" for none
};

class ServingTest : public AdsTest, public ::testing::WithParamInterface<Serving> {
protected:
    // What a screen does: load, then show; a second show once a first one only asked for a load.
    std::string served(Ads::AdsService& ads, Kind kind) {
        // A banner needs no show call: the automatic banner puts itself on screen once it has
        // loaded, so this branch only waits and then reads the screen.
        if (kind == Kind::Banner) {
            ads.SetAutoLoadAndShowBanner(true);
            wait(2.5f); // a failed AdMob banner, then AppLovin's load
            return bannerOnScreen();
        }
        ads.CheckAndReloadAds();
        wait(1.5f);
        // The loop ends as soon as an ad is up, so a successful first show is not followed by
        // another. When no network can serve, both attempts pass with an empty screen and the
        // result is "", which is what the rows without a network expect.
        for (int attempt = 0; attempt < 2 && adOnScreen().empty(); ++attempt) {
            kind == Kind::Interstitial ? ads.ShowInterstitial() : ads.ShowRewardedAd();
            wait(1.5f);
        }
        return adOnScreen();
    }
};

TEST_P(ServingTest, EachModeServesFromItsNetwork) {
    const Serving c = GetParam();
    // The fill is set before the service starts, so even a load begun during the start already
    // meets it. With 0, AdMob loads end in "No fill".
    fill(admobStandIn(), c.admobFills ? 1 : 0);
    Ads::AdsService& ads = start(c.mode);
    EXPECT_EQ(served(ads, c.kind), c.expected);
}

using Mode = AdsBackfillMode;

// The enumerator's number is the index here, so the names have to stay in the order of
// AdsBackfillMode, with one entry for each mode used in a table.
std::string modeName(Mode mode) {
    static const char* const modes[] = {"None", "Backfill", "ForceUse"};
    return modes[static_cast<int>(mode)];
}

// GoogleTest needs a distinct name of letters, digits and underscores for each row. The fill
// suffix keeps rows of the same mode and kind apart: NoneBanner with a fill,
// NoneBannerWithoutAdmobFill without.
std::string servingName(const ::testing::TestParamInfo<Serving>& info) {
    static const char* const kinds[] = {"Banner", "Interstitial", "Rewarded"};
    return modeName(info.param.mode) + kinds[static_cast<int>(info.param.kind)] +
           (info.param.admobFills ? "" : "WithoutAdmobFill");
}

// The same five cases are repeated for each kind. The ForceUse rows let AdMob fill on purpose:
// AppLovin appearing there shows that the mode decided, not a failed AdMob load.
INSTANTIATE_TEST_SUITE_P(Modes, ServingTest,
                         ::testing::Values(Serving{Mode::None, true, Kind::Banner, "AdMob"},
                                           Serving{Mode::None, false, Kind::Banner, ""},
                                           Serving{Mode::Backfill, true, Kind::Banner, "AdMob"},
                                           Serving{Mode::Backfill, false, Kind::Banner, "AppLovin"},
                                           Serving{Mode::ForceUse, true, Kind::Banner, "AppLovin"},
                                           Serving{Mode::None, true, Kind::Interstitial, "AdMob"},
                                           Serving{Mode::None, false, Kind::Interstitial, ""},
                                           Serving{Mode::Backfill, true, Kind::Interstitial, "AdMob"},
                                           Serving{Mode::Backfill, false, Kind::Interstitial, "AppLovin"},
                                           Serving{Mode::ForceUse, true, Kind::Interstitial, "AppLovin"},
                                           Serving{Mode::None, true, Kind::Rewarded, "AdMob"},
                                           Serving{Mode::None, false, Kind::Rewarded, ""},
                                           Serving{Mode::Backfill, true, Kind::Rewarded, "AdMob"},
                                           Serving{Mode::Backfill, false, Kind::Rewarded, "AppLovin"},
                                           Serving{Mode::ForceUse, true, Kind::Rewarded, "AppLovin"}),
                         servingName);

// The two counts belong to separate steps of the test, which adds them up: Backfill expects 1
// after the AdMob close and 1 + 1 = 2 after AppLovin's report.
struct Hearing {
    AdsBackfillMode mode;
    int admobCloses;    // heard from closing an AdMob interstitial
    int applovinCloses; // heard from AppLovin's closing report
};

class ClosingSubscriberTest : public AdsTest, public ::testing::WithParamInterface<Hearing> {};

TEST_P(ClosingSubscriberTest, HearsTheNetworksOfItsMode) {
    const Hearing c = GetParam();
    Ads::AdsService& ads = start(c.mode);
    ads.AddInterstitialCloseEvent({host, &Listener::heard});
    ads.CheckAndReloadAds();
    wait(1.5f);
    // In ForceUse the interstitial on screen would be AppLovin's, so there is no AdMob ad to close
    // and the count has to be 0 before the report below.
    if (c.mode != Mode::ForceUse) {
        ads.ShowInterstitial();
        step(2);
        press("TestAdCloseBt");
        step(2);
    }
    EXPECT_EQ(host->count(), static_cast<size_t>(c.admobCloses));
    // The report is handed straight to the AppLovin service, with no AppLovin ad on screen, and
    // its marker sits behind other text. None stays at 1, Backfill goes from 1 to 2 and ForceUse
    // from 0 to 1.
    applovin().onAppLovinEventReceived("event HIDDENINTER");
    EXPECT_EQ(host->count(), static_cast<size_t>(c.admobCloses + c.applovinCloses));
    // The AdMob close came before the report, so its text is the first one. In ForceUse the first
    // text is AppLovin's report, which is why that row is left out.
    if (c.admobCloses) {
        EXPECT_EQ(host->texts().front(), "GADMAdapterGoogleAdMobAds");
    }

    // Leaving removes it from both lists.
    ads.RemoveInterstitialCloseEvent({host, &Listener::heard});
    // The same report raised the count a moment ago in Backfill and ForceUse; after the removal
    // the totals must stay where they were.
    applovin().onAppLovinEventReceived("event HIDDENINTER");
    EXPECT_EQ(host->count(), static_cast<size_t>(c.admobCloses + c.applovinCloses));
}

INSTANTIATE_TEST_SUITE_P(Modes, ClosingSubscriberTest,
                         ::testing::Values(Hearing{Mode::None, 1, 0}, Hearing{Mode::Backfill, 1, 1},
                                           Hearing{Mode::ForceUse, 0, 1}),
                         [](const auto& info) { return modeName(info.param.mode); });

TEST_F(AdsTest, ARewardSubscriberInBackfillHearsBothNetworks) {
    Ads::AdsService& ads = start(Mode::Backfill);
    ads.AddRewardedAdReceivedRewardEvent({host, &Listener::heard});
    ads.CheckAndReloadAds();
    wait(1.5f);
    ads.ShowRewardedAd();
    wait(6); // the video plays to its reward
    applovin().onAppLovinEventReceived("xx REWARDAPPROVEDINFO yy");
    // The order is part of the check: AdMob's reward came first and carries the adapter name,
    // while AppLovin's arrives as the whole report, including the characters around the marker.
    EXPECT_EQ(host->texts(),
              (std::vector<std::string>{"GADMAdapterGoogleAdMobAds", "xx REWARDAPPROVEDINFO yy"}));
}

TEST_F(AdsTest, ShowingWithNothingLoadedLogsAndLoadsOnce) {
    Ads::AdsService& ads = start(Mode::None);
    ads.ShowInterstitial();
    EXPECT_EQ(logged("can not show, now force load interstitial"), 1u);
    // The load asked for by the show takes one second, so right after the call the flag is still
    // down.
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    wait(1.5f);
    EXPECT_TRUE(ads.IsInterstitialLoaded()) << "the show started a load";
    // The request to show is not remembered: when the load comes in, the ad stays ready but hidden
    // until somebody calls show again.
    EXPECT_TRUE(adOnScreen().empty()) << "and showed nothing";

    ads.ShowRewardedAd();
    EXPECT_EQ(logged("can not show, now force load rewarded ad"), 1u);
}

TEST_F(AdsTest, AClosedInterstitialIsReplacedButAClosedVideoIsNot) {
    Ads::AdsService& ads = start(Mode::None);
    ads.CheckAndReloadAds();
    wait(1.5f);
    // Both ads have to be ready first; otherwise the flags checked below would be down for the
    // wrong reason.
    ASSERT_TRUE(ads.IsInterstitialLoaded() && ads.IsRewardedAdLoaded());
    ads.ShowInterstitial();
    step(2);
    // Showing uses the loaded ad up, so the flag is already down while the ad is still on screen.
    // The flag rising after the close therefore means a new ad.
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    press("TestAdCloseBt");
    wait(1.5f);
    EXPECT_TRUE(ads.IsInterstitialLoaded()) << "a new interstitial loads after one closes";

    ads.ShowRewardedAd();
    step(2);
    press("TestAdCloseBt");
    wait(1.5f);
    // The wait is as long as the one that was enough for the replacement interstitial above, so a
    // flag that is still down means no load was begun.
    EXPECT_FALSE(ads.IsRewardedAdLoaded()) << "the screens ask for the next video themselves";
}

TEST_F(AdsTest, CheckAndReloadStartsNothingWhenBothAreLoaded) {
    Ads::AdsService& ads = start(Mode::None);
    ads.CheckAndReloadAds();
    wait(1.5f);
    // The subscribers join only after the first loads have reported, so the count holds nothing
    // but what the second call causes. A needless load would be heard within the wait.
    ads.AddInterstitialLoadedEvent({host, &Listener::heard});
    ads.AddRewardedAdLoadedEvent({host, &Listener::heard});
    ads.CheckAndReloadAds();
    wait(1.5f);
    EXPECT_EQ(host->count(), 0u);
}

TEST_F(AdsTest, TheAutomaticBannerLoadsOnceAndShowsItselfWhenLoaded) {
    Ads::AdsService& ads = start(Mode::None);
    ads.AddBannerLoadedEvent({host, &Listener::heard});
    ads.SetAutoLoadAndShowBanner(true);
    // The second call arrives while the first load is still under way and must not begin another;
    // the single loaded event below proves it.
    ads.SetAutoLoadAndShowBanner(true);
    EXPECT_TRUE(bannerOnScreen().empty());
    wait(1.5f);
    EXPECT_EQ(host->count(), 1u) << "one load";
    EXPECT_EQ(bannerOnScreen(), "AdMob");

    // On this 1080 x 1920 screen at 480 dpi: 350 x 50 dp, 15 pixels above the bottom edge.
    const auto* banner = dynamic_cast<Ads::AdmobBannerAd*>(
        Ads::AdFactory::BuildBanner(Ads::IAdType::Admob, ads.ConfigData().Admob_Banner_AUID,
                                    Ads::IAdSize::Custom, Ads::IAdPosition::Custom, true));
    // The cast gives null for a banner of another type, so the test stops here and not at the
    // dereference in the next step.
    ASSERT_NE(banner, nullptr);
    // At 480 dpi a dp is 480 / 160 = 3 pixels, so 350 x 50 dp becomes 1050 x 150. Centred, x is
    // (1080 - 1050) / 2 = 15. The height y counts up from the bottom edge: 1920 - (585 * 3 + 150)
    // = 15.
    const Engine::Rect rect = banner->View()->ScreenRect();
    EXPECT_EQ(rect.w, 1050);
    EXPECT_EQ(rect.h, 150);
    EXPECT_EQ(rect.x, 15);
    EXPECT_EQ(rect.y, 1920 - (585 * 3 + 150));
}

TEST_F(AdsTest, WithoutPaddingTheBannerIsASmartBannerAtTheBottom) {
    // The preference is written before the service starts, so the first banner is already built
    // without padding.
    Engine::Preferences::instance().setInt(Framework::C::Use_Padding_Banner_Key, 0);
    Ads::AdsService& ads = start(Mode::None);
    ads.SetAutoLoadAndShowBanner(true);
    wait(1.5f);
    const auto* banner = dynamic_cast<Ads::AdmobBannerAd*>(
        Ads::AdFactory::BuildBanner(Ads::IAdType::Admob, ads.ConfigData().Admob_Banner_AUID,
                                    Ads::IAdSize::SmartBanner, Ads::IAdPosition::Bottom, true));
    ASSERT_NE(banner, nullptr);
    const Engine::Rect rect = banner->View()->ScreenRect();
    EXPECT_EQ(rect.w, 1080) << "the whole width";
    EXPECT_EQ(rect.y, 0) << "on the bottom edge";
    EXPECT_EQ(bannerOnScreen(), "AdMob");
}

TEST_F(AdsTest, AFailedBannerIsTriedAgainLaterAndAppLovinFillsInMeanwhile) {
    fill(admobStandIn(), 0);
    Ads::AdsService& ads = start(Mode::Backfill);
    ads.AddBannerLoadFailedEvent({host, &Listener::heard});
    ads.SetAutoLoadAndShowBanner(true);
    // The failed load takes one second. At 1.2 seconds the failure has been reported and AppLovin
    // has been asked, but its own banner still needs the next wait to appear.
    wait(1.2f);
    EXPECT_EQ(host->texts(), std::vector<std::string>{"No fill"});
    EXPECT_TRUE(ads.IsShowingAdsBackfillBanner());
    EXPECT_EQ(ads.LoadBannerFailedCounter(), 1);
    // The flag is up while a retry is waiting, and goes down together with the failure counter
    // once a banner loads.
    EXPECT_TRUE(ads.IsReloadingBanner());
    wait(1.2f);
    EXPECT_EQ(bannerOnScreen(), "AppLovin");

    // The retries wait 2, then 4 seconds (each load takes 1 more).
    wait(2.f);
    // The first load fails at about 1 second, the retry starts at about 3 and fails at about 4.
    // This line is reached at 4.4, so exactly two failures have been heard.
    EXPECT_EQ(host->count(), 2u);
    EXPECT_EQ(ads.LoadBannerFailedCounter(), 2);

    // Once AdMob fills, its banner takes the place back.
    fill(admobStandIn(), 1);
    // After the second failure at about 4 seconds the next retry waits 4 more and loads for 1,
    // which brings the AdMob banner in at about 9. This wait ends at 9.4.
    wait(5.f);
    EXPECT_EQ(bannerOnScreen(), "AdMob");
    EXPECT_FALSE(ads.IsShowingAdsBackfillBanner());
    EXPECT_EQ(ads.LoadBannerFailedCounter(), 0);
    EXPECT_FALSE(ads.IsReloadingBanner());
}

TEST_F(AdsTest, ASecondInitializeChangesNothing) {
    Ads::AdsService& ads = start(Mode::ForceUse);
    // Initialize is a routine, so it has to be started on a node and given a frame to run. Asking
    // for a different mode makes a second start visible if it took effect.
    host->StartRoutine(ads.Initialize(Mode::None));
    step();
    EXPECT_EQ(ads.BackfillMode(), Mode::ForceUse);
}

} // namespace
