// Weighted choice: the bag of a prioritised generator, and the network and unit choices of the
// ads service built on it.

#include "ads/AdNetworkChoice.h"
#include "ads/PrioritisedRandomGenerator.h"
#include "framework/XRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using Ads::AdNetworkChoice;
using Ads::AdNetworkData;
using Ads::AdUnitData;
using Ads::IAdType;
using Generator = Ads::PrioritisedRandomGenerator<char>;

TEST(PrioritisedRandomGenerator, HoldsEachKeyOncePerUnitOfWeightAndNeverAppends) {
    std::vector<std::pair<int, int>> asked;
    Framework::XRandom::Seed(11);
    // The generator takes its source of random places as a parameter. This one notes each request
    // and then passes it on, so the test sees the ranges without changing the draws.
    const Generator generator({{'A', 70}, {'B', 30}, {'C', 0}, {'D', -5}}, [&asked](int min, int max) {
        asked.emplace_back(min, max);
        return Framework::XRandom::Range(min, max);
    });
    const auto& bag = generator.Bag();
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 'A'), 70);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 'B'), 30);
    EXPECT_EQ(bag.size(), 100u) << "no entries for weights of 0 or less";
    // Each insertion draws among the places before the current entries: the end is never one.
    ASSERT_EQ(asked.size(), 100u);
    // When entry number i goes in, the bag already holds i others, so the range asked for is (0,
    // i): (0, 0) for the first entry and (0, 99) for the last.
    for (size_t i = 0; i < asked.size(); ++i)
        EXPECT_EQ(asked[i], std::make_pair(0, static_cast<int>(i)));
}

TEST(PrioritisedRandomGenerator, DrawsInProportionAndASeedRepeatsTheDraws) {
    const auto draws = [](unsigned seed) {
        // The seed comes before the generator is built, because filling the bag asks for random
        // places too; seeding later would leave the order of the bag unrepeatable.
        Framework::XRandom::Seed(seed);
        const Generator generator({{'A', 70}, {'B', 30}});
        std::string drawn;
        for (int i = 0; i < 10000; ++i)
            drawn += generator.GetRandom();
        return drawn;
    };
    const std::string first = draws(5);
    const auto as = std::count(first.begin(), first.end(), 'A');
    // About 7000 of the 10000 draws should be A. The margin of 0.03 allows 300 either way, more
    // than six standard deviations, so an ordinary seed stays well inside it.
    EXPECT_NEAR(static_cast<double>(as) / 10000, 0.7, 0.03);
    EXPECT_EQ(draws(5), first);
    EXPECT_EQ(Generator({{'A', 100}}).GetRandom(), 'A');
}

TEST(PrioritisedRandomGenerator, AnEmptyBagIsAnError) {
    // Weights of 0 or less add no entries, so a list made only of such weights leaves the bag
    // empty. Empty() lets a caller find that out before drawing.
    const Generator generator({{'A', 0}, {'B', -1}});
    EXPECT_TRUE(generator.Empty());
    EXPECT_THROW(generator.GetRandom(), std::logic_error);
}

// Builds a network with one unit of weight 1 for each kind, so choosing a unit has a single
// possible result, such as "admob-banner". The plain ad_ratio is not set; the weights are in the
// three ratios by kind.
AdNetworkData network(const char* host, int banner, int interstitial, int video) {
    AdNetworkData n;
    n.ad_host = host;
    n.ad_banner_ratio = banner;
    n.ad_interstitial_ratio = interstitial;
    n.ad_video_ratio = video;
    n.ad_banners = std::vector<AdUnitData>{{std::string(host) + "-banner", 1}};
    n.ad_interstitials = std::vector<AdUnitData>{{std::string(host) + "-interstitial", 1}};
    n.ad_video_list = std::vector<AdUnitData>{{std::string(host) + "-video", 1}};
    return n;
}

TEST(AdNetworkChoice, AKindNoNetworkWeighsKeepsItsChoice) {
    AdNetworkChoice choice;
    choice.initProportion();
    choice.refreshProportion();
    // No banner weight anywhere; an unknown host is skipped even with weights.
    choice.refreshProportion({network("applovin", 0, 10, 0), network("AdMob", 50, 50, 50)});
    // Interstitials move to applovin, the one known host with a weight for them. Banners and
    // videos have no weight from a known host, since "AdMob" differs in case from "admob", so they
    // stay with the earlier choice.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(choice.BannerNetwork(), IAdType::Admob);
        EXPECT_EQ(choice.InterstitialNetwork(), IAdType::Applovin);
        EXPECT_EQ(choice.RewardedNetwork(), IAdType::Admob);
    }
}

TEST(AdNetworkChoice, ChoosesUnitsOfTheNetworkByWeight) {
    AdNetworkChoice choice;
    AdNetworkData admob = network("admob", 1, 1, 1);
    // With weights 0 and 3 the bag holds only "always", three times, so the expected id does not
    // depend on the random source.
    admob.ad_video_list = std::vector<AdUnitData>{{"never", 0}, {"always", 3}};
    admob.ad_interstitials = std::vector<AdUnitData>{{"off", 0}};
    choice.setAdNetworks({admob});
    EXPECT_EQ(choice.getRewardedId(IAdType::Admob), "always");
    EXPECT_EQ(choice.getBannerId(IAdType::Admob), "admob-banner");
    // An empty id is the answer both for a network that is not in the list and for one whose units
    // have no positive weight, so a caller cannot tell these cases apart by the id.
    EXPECT_EQ(choice.getBannerId(IAdType::Vungle), "") << "no such network";
    EXPECT_EQ(choice.getInterstitialId(IAdType::Admob), "") << "no unit with a positive weight";
}

TEST(AdNetworkChoice, TheDefaultListIsAdmobAloneWithTheConfiguredIds) {
    // The ids are given in the order banner, interstitial, rewarded, and the unit lists below show
    // where each one ends up.
    const auto networks = AdNetworkChoice::getDefaultNetworks({"b", "i", "r"});
    ASSERT_EQ(networks.size(), 1u);
    const AdNetworkData& admob = networks[0];
    EXPECT_EQ(admob.GetAdType(), IAdType::Admob);
    EXPECT_EQ(admob.ad_ratio, 0);
    // The weight lies in the ratios by kind, which add up to 300, while the plain ad_ratio stays
    // 0. This is the shape of an already merged list, so it needs no merge before use.
    EXPECT_EQ(admob.ad_banner_ratio + admob.ad_interstitial_ratio + admob.ad_video_ratio, 300);
    EXPECT_EQ(admob.ad_banners, (std::vector<AdUnitData>{{"b", 100}}));
    EXPECT_EQ(admob.ad_interstitials, (std::vector<AdUnitData>{{"i", 100}}));
    EXPECT_EQ(admob.ad_video_list, (std::vector<AdUnitData>{{"r", 100}}));
}

} // namespace
