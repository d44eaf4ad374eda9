// AdMob's units: the factory's reuse rules, the banner's size and place, and the request.

#include "AdsFixture.h"

#include "ads/AdFactory.h"
#include "ads/IAdRequest.h"
#include "ads/admob/AdmobBannerAd.h"
#include "ads/admob/AdmobRequest.h"
#include "sdk/admob/BannerView.h"

namespace {

using Ads::AdmobBannerAd;
using Ads::IAdPosition;
using Ads::IAdSize;
using Ads::IAdType;

// One screen with the measures expected on it for a padding of 15 pixels. The place is in dp from
// the top left corner, although the vertical padding is kept from the bottom edge.
struct Geometry {
    const char* name;
    AdmobBannerAd::Screen screen;
    int width, height; // the custom size, dp
    int smartPixels;   // the smart banner's pixel height
    AdmobBannerAd::Place place;
};

class BannerGeometryTest : public ::testing::TestWithParam<Geometry> {};

TEST_P(BannerGeometryTest, FollowsTheScreenAndItsDensity) {
    const Geometry g = GetParam();
    // The padding is taken off both sides in pixels before the division by the scale: (1080 - 2 *
    // 15) / 3 is 350 dp.
    const auto size = AdmobBannerAd::calculateAdSize(15, g.screen);
    EXPECT_EQ(size.width, g.width);
    EXPECT_EQ(size.height, g.height);
    EXPECT_EQ(AdmobBannerAd::calculateSmartBannerHeight(g.screen), g.smartPixels);
    EXPECT_EQ(AdmobBannerAd::customPlace(size, 15, 15, g.screen), g.place);
}

// For the place, 1080 x 1920 gives (1920 - 150 - 15) / 3 = 585. On the 560 dpi screen the banner's
// 50 dp count as 200 pixels, by the rounded scale 4, while the division uses the exact 3.5: (2960
// - 200 - 15) / 3.5 is 784.3, so 784.
INSTANTIATE_TEST_SUITE_P(Screens, BannerGeometryTest,
                         ::testing::Values(
                             // Scale 3: 1920 is above 1200 and not above 2160.
                             Geometry{"Phone1080x1920At480", {1080, 1920, 480}, 350, 50, 150, {5, 585}},
                             // Scale 3.5 rounds to 4: 2960 is above 2880, and 2960 / 1440 is 2.
                             Geometry{"Tall1440x2960At560", {1440, 2960, 560}, 403, 50, 360, {4, 784}},
                             // Halves to even: 7.5 is 8 and 582.5 is 582.
                             Geometry{"Phone720x1280At320", {720, 1280, 320}, 345, 50, 100, {8, 582}},
                             // Scale 2.5 rounds to 2 (halves to even): the thresholds are 800 and 1440.
                             Geometry{"At400Dpi", {1000, 1440, 400}, 388, 50, 100, {6, 530}},
                             // This window: 960 is above 720 and 960 / 540 is 1, so the tall banner.
                             Geometry{"Window540x960At160", {540, 960, 160}, 510, 90, 90, {15, 855}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdmobBannerAd, StandardSizesAndAnyOtherValueAreTheSdkOnes) {
    const AdmobBannerAd::Screen screen{1080, 1920, 480};
    EXPECT_EQ(AdmobBannerAd::sdkSize(IAdSize::MediumRectangle, 15, screen),
              Sdk::Admob::AdSize::MediumRectangle());
    EXPECT_EQ(AdmobBannerAd::sdkSize(IAdSize::Leaderboard, 15, screen), Sdk::Admob::AdSize::Leaderboard());
    EXPECT_TRUE(AdmobBannerAd::sdkSize(IAdSize::SmartBanner, 15, screen).smart);
    // 42 names no size, and the standard banner is the fallback.
    EXPECT_EQ(AdmobBannerAd::sdkSize(static_cast<IAdSize>(42), 15, screen), Sdk::Admob::AdSize::Banner());
    // A height of 60 dp at scale 3 is 180 pixels.
    EXPECT_EQ(AdmobBannerAd::calculateBannerHeightInPixels(Sdk::Admob::AdSize::IABBanner(), screen), 180);
}

TEST(IAdRequest, ARepeatedExtraIsAnErrorAndTheFirstValueStays) {
    Ads::IAdRequest::Builder builder;
    builder.AddExtra("npa", "1")
        .AddKeyword("puzzle")
        .AddTestDevice("SIMULATOR")
        .SetGender(Ads::IAdGender::Female);
    // The exception leaves the builder usable: the Build below still delivers the first value and
    // everything else added so far.
    EXPECT_THROW(builder.AddExtra("npa", "0"), std::invalid_argument);
    const auto request = builder.Build();
    EXPECT_EQ(request.Extras().at("npa"), "1");
    const auto sdk = Ads::AdmobRequest::From(request);
    EXPECT_EQ(sdk.Keywords(), std::vector<std::string>{"puzzle"});
    EXPECT_EQ(sdk.TestDevices(), std::vector<std::string>{"SIMULATOR"});
    EXPECT_EQ(sdk.GetGender(), Sdk::Admob::AdRequest::Gender::Female);
    // Nothing above set it, so the converted request must not claim it.
    EXPECT_FALSE(sdk.ChildDirected());
}

// The factory's reuse rules, as a table of builds and whether each hands back the last unit.
TEST_F(AdsTest, TheFactoryReusesAUnitOnlyWhileItStillServes) {
    start(Services::AdsBackfillMode::None); // the service gives the factory its callbacks
    using Ads::AdFactory;
    EXPECT_EQ(AdFactory::BuildBanner(IAdType::Facebook, "b", IAdSize::Banner, IAdPosition::Top, true),
              nullptr)
        << "no banner yet, and none for another network";

    auto* banner = AdFactory::BuildBanner(IAdType::Admob, "b", IAdSize::Custom, IAdPosition::Custom, true);
    EXPECT_EQ(AdFactory::BuildBanner(IAdType::Admob, "b", IAdSize::Custom, IAdPosition::Custom, true),
              banner);
    EXPECT_EQ(AdFactory::BuildBanner(IAdType::Facebook, "x", IAdSize::Banner, IAdPosition::Top, true),
              banner);
    auto* moved = AdFactory::BuildBanner(IAdType::Admob, "b", IAdSize::Custom, IAdPosition::Bottom, true);
    EXPECT_NE(moved, nullptr);
    EXPECT_EQ(AdFactory::LatestBannerAdId(), "b");

    // A replaced unit is freed, and the allocator may hand its address to the new one: a new unit
    // is told by its state, neither loaded nor opened, once the old one has been opened.
    const auto fresh = [](Ads::IAdInterstitial* unit) { return !unit->IsLoaded() && !unit->IsShowed(); };
    auto* interstitial = AdFactory::BuildInterstitial(IAdType::Admob, "i", true);
    interstitial->SetIsShowed(true);
    EXPECT_TRUE(fresh(AdFactory::BuildInterstitial(IAdType::Admob, "i", true))) << "not loaded: replaced";
    interstitial = AdFactory::BuildInterstitial(IAdType::Admob, "i", true);
    interstitial->Load(Ads::IAdRequest::Builder().Build());
    wait(1.5f);
    ASSERT_TRUE(interstitial->IsLoaded());
    EXPECT_EQ(AdFactory::BuildInterstitial(IAdType::Admob, "i", true), interstitial) << "loaded and unshown";
    EXPECT_TRUE(fresh(AdFactory::BuildInterstitial(IAdType::Admob, "j", true))) << "another id";
    interstitial = AdFactory::BuildInterstitial(IAdType::Admob, "i", true);
    interstitial->Load(Ads::IAdRequest::Builder().Build());
    wait(1.5f);
    interstitial->Show();
    step(2); // the opening report
    EXPECT_TRUE(interstitial->IsShowed());
    EXPECT_TRUE(fresh(AdFactory::BuildInterstitial(IAdType::Admob, "i", true))) << "opened: replaced";
    EXPECT_EQ(AdFactory::LatestInterstititalAdId(), "i");
}

// Paddings come from preferences that the remote configuration writes: a value that would put
// the banner off the screen, or give it no width, is held to the screen and logged.
struct StoredPadding {
    const char* name;
    int x, y;         // stored, screen pixels
    int heldX, heldY; // used
};

// AdsTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class StoredPaddingTest : public AdsTest, public ::testing::WithParamInterface<StoredPadding> {};

TEST_P(StoredPaddingTest, KeepsTheCustomBannerOnTheScreen) {
    // The limits come from the 1080 x 1920 screen: x is held to 0..540, half the width, because
    // the padding applies on both sides, and y to 0..1770, the height less the banner's 150
    // pixels.
    const StoredPadding p = GetParam();
    auto& prefs = Engine::Preferences::instance();
    // The two keys differ in the case of their x and Y and must be spelt exactly as the banner
    // reads them.
    prefs.setInt("padding_banner_x_value", p.x);
    prefs.setInt("padding_banner_Y_value", p.y);
    // Made without the service or the factory, so the stored paddings alone decide where this
    // custom banner goes.
    AdmobBannerAd banner;
    banner.Create("b", IAdSize::Custom, IAdPosition::Custom, "", {}, {}, {});
    const Engine::Rect rect = banner.View()->ScreenRect();
    EXPECT_GE(rect.x, 0);
    // Zero is a valid width: a padding of 540 on each side uses up all 1080 pixels.
    EXPECT_GE(rect.w, 0);
    EXPECT_LE(rect.x + rect.w, 1080);
    EXPECT_GE(rect.y, 0);
    EXPECT_LE(rect.y + rect.h, 1920);
    const AdmobBannerAd::Screen screen{1080, 1920, 480};
    const auto size = AdmobBannerAd::calculateAdSize(p.heldX, screen);
    // The factor 3 is the scale, 480 / 160, which turns dp into screen pixels.
    EXPECT_EQ(rect.w, static_cast<float>(size.width) * 3);
    // The place counts from the top and the rectangle from the bottom, so the banner's top edge is
    // rect.y + rect.h. For a y padding of 15, 585 * 3 = 1755 equals 1920 - (15 + 150).
    EXPECT_EQ(AdmobBannerAd::customPlace(size, p.heldX, p.heldY, screen).y * 3,
              1920 - static_cast<int>(rect.y + rect.h));
    // Builds the complete log line, since logged() counts exact matches only.
    const auto held = [&](const char* key, int stored, int used) {
        return logged(std::string("error: stored preference \"") + key + "\" holds " +
                      std::to_string(stored) + ", outside its range; read as " + std::to_string(used));
    };
    // A value that had to be held is logged exactly once, and one inside its range not at all.
    EXPECT_EQ(held("padding_banner_x_value", p.x, p.heldX), p.x == p.heldX ? 0u : 1u);
    EXPECT_EQ(held("padding_banner_Y_value", p.y, p.heldY), p.y == p.heldY ? 0u : 1u);
}

// On 1080 x 1920 the custom banner is 150 pixels high.
INSTANTIATE_TEST_SUITE_P(Paddings, StoredPaddingTest,
                         ::testing::Values(StoredPadding{"InRange", 15, 15, 15, 15},
                                           StoredPadding{"Edges", 0, 1770, 0, 1770},
                                           StoredPadding{"Huge", 2000000000, -2000000000, 540, 0},
                                           StoredPadding{"Negative", -3000, -1, 0, 0},
                                           StoredPadding{"AboveTheTop", 600, 5000, 540, 1770}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
