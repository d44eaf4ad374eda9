// Mediation documents: reading networks and units, and merging the two lists into one.

#include "ads/AdMediationData.h"
#include "ads/AdNetworkData.h"

#include "engine/Json.h"

#include <gtest/gtest.h>

namespace {

using Ads::AdMediationData;
using Ads::AdNetworkData;
using Ads::AdUnitData;
using Ads::IAdType;
using json = Engine::Json::Value;

// FromJson takes a pointer because a document can be absent. A malformed one throws from inside
// FromJson, while value() would throw a different exception for an absent one, so the bad-document
// tests can tell the two apart.
AdMediationData read(const json& document) {
    return AdMediationData::FromJson(&document).value();
}

TEST(AdMediationData, MergesASeventyThirtyDocument) {
    auto data = read(Engine::Json::Parse(R"({
        "adnetwork_nonincentive": [
            {"ad_host": "admob", "ad_ratio": 70, "ad_banners": [{"ad_unit_id": "b1", "ad_unit_ratio": 100}]},
            {"ad_host": "applovin", "ad_ratio": 30}],
        "adnetwork_incentive": [
            {"ad_host": "admob", "ad_ratio": 100, "ad_video_list": [{"ad_unit_id": "v1", "ad_unit_ratio": 60},
                                                                   {"ad_unit_id": "v2", "ad_unit_ratio": 40}]}]
    })"));
    const auto merged = data.MergeNetworkData();
    ASSERT_EQ(merged.size(), 2u);
    struct Row {
        const char* host;
        int banner, interstitial, video;
    };
    // A network's ratio in the non-incentive list becomes both its banner and its interstitial
    // ratio, and its ratio in the incentive list becomes the video ratio. So admob gets 70, 70 and
    // 100, while applovin, which has no incentive entry, gets 30, 30 and 0.
    const Row rows[] = {{"admob", 70, 70, 100}, {"applovin", 30, 30, 0}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].host);
        EXPECT_EQ(merged[i].ad_host, rows[i].host);
        EXPECT_EQ(merged[i].ad_banner_ratio, rows[i].banner);
        EXPECT_EQ(merged[i].ad_interstitial_ratio, rows[i].interstitial);
        EXPECT_EQ(merged[i].ad_video_ratio, rows[i].video);
    }
    // The video units come over from the incentive entry of the same host, in document order and
    // with their ratios unchanged.
    EXPECT_EQ(merged[0].ad_video_list, (std::vector<AdUnitData>{{"v1", 60}, {"v2", 40}}));
    EXPECT_EQ(merged[0].ad_banners, (std::vector<AdUnitData>{{"b1", 100}})) << "keeps its own banners";
    EXPECT_FALSE(merged[1].ad_video_list);
    EXPECT_EQ(data.adnetwork_nonincentive->at(0).ad_video_ratio, 100)
        << "the document's records are merged in place";
}

TEST(AdMediationData, WithoutNonIncentiveNetworksOnlyTheIncentiveOnesRemain) {
    auto data =
        read(Engine::Json::Parse(R"({"adnetwork_incentive": [{"ad_host": "vungle", "ad_ratio": 5}]})"));
    const auto merged = data.MergeNetworkData();
    ASSERT_EQ(merged.size(), 1u);
    // The plain ratio of 5 counts for videos alone; the banner ratio stays 0, so this network has
    // no weight for banners.
    EXPECT_EQ(merged[0].ad_video_ratio, 5);
    EXPECT_EQ(merged[0].ad_banner_ratio, 0);
}

TEST(AdMediationData, AHostListedTwiceAmongNonIncentiveNetworksIsAnError) {
    auto data = read(Engine::Json::Parse(
        R"({"adnetwork_nonincentive": [{"ad_host": "admob", "ad_ratio": 1}, {"ad_host": "admob", "ad_ratio": 2}]})"));
    // Reading accepts the repeated host, and only the merge, which matches records by host,
    // rejects it. A caller therefore has to expect an error from this step too.
    EXPECT_THROW(data.MergeNetworkData(), std::invalid_argument);
}

TEST(AdMediationData, EmptyArraysAndAbsentKeysReadAsAbsentLists) {
    const auto data = read(Engine::Json::Parse(R"({"adnetwork_nonincentive": []})"));
    // An empty array gives the same result as a missing key, so code using the lists has one case
    // to test for and does not meet a present but empty list.
    EXPECT_FALSE(data.adnetwork_nonincentive);
    EXPECT_FALSE(data.adnetwork_incentive);
    const auto network = AdNetworkData::FromJson(
        Engine::Json::Parse(R"({"ad_host": "admob", "ad_ratio": 1, "ad_banners": []})"));
    EXPECT_FALSE(network.ad_banners);
    // A default value stands for a key that holds nothing. It and a null pointer both give an
    // empty result instead of an error.
    const json absent;
    EXPECT_FALSE(AdMediationData::FromJson(&absent));
    EXPECT_FALSE(AdMediationData::FromJson(nullptr));
}

// The value is raw JSON pasted into the document, so a text needs its own quotes, as in the row
// for 17.
struct Ratio {
    const char* value;
    int expected;
};

class RatioTest : public ::testing::TestWithParam<Ratio> {};

TEST_P(RatioTest, IntegersComeFromNumbersTextsAndNull) {
    const auto unit = AdUnitData::FromJson(Engine::Json::Parse(
        std::string(R"({"ad_unit_id": "u", "ad_unit_ratio": )") + GetParam().value + "}"));
    EXPECT_EQ(unit.ad_unit_ratio, GetParam().expected);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0. The last row is the
// largest 32-bit int, which must come through unchanged.
INSTANTIATE_TEST_SUITE_P(Values, RatioTest,
                         ::testing::Values(Ratio{"42", 42}, Ratio{"-3", -3}, Ratio{"2.5", 2}, Ratio{"3.5", 4},
                                           Ratio{"-0.5", 0}, Ratio{R"("17")", 17}, Ratio{"null", 0},
                                           Ratio{"2147483647", 2147483647}));

class BadDocumentTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadDocumentTest, EndsTheReadWithAnError) {
    EXPECT_THROW(read(Engine::Json::Parse(GetParam())), std::invalid_argument) << GetParam();
}

// The rows cover a missing host, a missing ratio, an entry that is no object, wrong types, and
// 2147483648, one more than an int holds. The last two repeat this for units. A missing ratio is
// an error although a null one reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadDocumentTest,
    ::testing::Values(
        R"({"adnetwork_incentive": [{"ad_ratio": 1}]})", R"({"adnetwork_incentive": [{"ad_host": "a"}]})",
        R"({"adnetwork_incentive": [7]})", R"({"adnetwork_incentive": [{"ad_host": 5, "ad_ratio": 1}]})",
        R"({"adnetwork_incentive": [{"ad_host": "a", "ad_ratio": 2147483648}]})",
        R"({"adnetwork_incentive": [{"ad_host": "a", "ad_ratio": true}]})",
        R"({"adnetwork_incentive": [{"ad_host": "a", "ad_ratio": "ten"}]})",
        R"({"adnetwork_incentive": [{"ad_host": "a", "ad_ratio": 1, "ad_video_list": [{"ad_unit_id": "u"}]}]})",
        R"({"adnetwork_incentive": [{"ad_host": "a", "ad_ratio": 1, "ad_video_list": [{"ad_unit_id": 3, "ad_unit_ratio": 1}]}]})"));

TEST(AdNetworkData, HostNamesMapToNetworksExactly) {
    const std::pair<const char*, IAdType> hosts[] = {
        {"admob", IAdType::Admob},       {"Facebook", IAdType::Facebook}, {"vungle", IAdType::Vungle},
        {"adcolony", IAdType::AdColony}, {"applovin", IAdType::Applovin}, {"AdMob", IAdType::Invalid},
        {"facebook", IAdType::Invalid},  {"unityads", IAdType::Invalid},  {"", IAdType::Invalid}};
    // The comparison is exact, including case: "Facebook" is known and "facebook" is not, while
    // for AdMob the lower-case form is the known one. Unknown and empty hosts give Invalid and no
    // error.
    for (const auto& [host, type] : hosts) {
        AdNetworkData network;
        network.ad_host = host;
        EXPECT_EQ(network.GetAdType(), type) << host;
    }
}

} // namespace
