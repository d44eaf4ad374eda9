// The ad configuration: its stored form, where the current one comes from, and remote updates.

#include "AdsFixture.h"

#include "framework/C.h"

using Services::AdConfigurationData;

namespace {

// The three ids differ, so a field filled from the wrong member shows up in a comparison.
const AdConfigurationData Stored{"banner-1", "interstitial-1", "rewarded-1"};

// Reads the preference directly, past the service, so a test sees exactly the text that was
// written.
std::string stored() {
    return Engine::Preferences::instance().getString(Framework::C::AdConfigurationKey);
}
void store(const std::string& text) {
    Engine::Preferences::instance().setString(Framework::C::AdConfigurationKey, text);
}

TEST(AdConfigurationData, WritesItsThreeIdsInOrderAndReadsThemBack) {
    const std::string json = Stored.ToJsonString();
    // The whole text is compared, which fixes the member names and their order; a configuration
    // stored under other names would read back as empty ids.
    EXPECT_EQ(
        json,
        R"({"Admob_Banner_AUID":"banner-1","Admob_Interstitial_AUID":"interstitial-1","Admob_Rewarded_AUID":"rewarded-1"})");
    AdConfigurationData read;
    read.LoadFromJson(json);
    EXPECT_EQ(read, Stored);
}

struct Reading {
    const char* name;
    const char* json;
    AdConfigurationData expected;
};

class ReadingTest : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadingTest, EachFieldComesFromItsOwnMember) {
    // Starting from a full configuration shows that a missing or null member clears its id. Only
    // the empty text leaves all three as they were.
    AdConfigurationData config = Stored;
    config.LoadFromJson(GetParam().json);
    EXPECT_EQ(config, GetParam().expected);
}

// The number 7 is taken as the text "7", the unknown member "x" is ignored, and an array, being
// valid JSON without members, clears every id.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingTest,
    ::testing::Values(Reading{"Empty", "", Stored},
                      Reading{"OnlyBanner", R"({"Admob_Banner_AUID":"b"})", {"b", "", ""}},
                      Reading{"NullAndOthers",
                              R"({"Admob_Banner_AUID":null,"Admob_Rewarded_AUID":7,"x":"y"})",
                              {"", "", "7"}},
                      Reading{"NotAnObject", "[1,2]", {"", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdConfigurationData, TextThatIsNotJsonIsAnErrorAndChangesNothing) {
    AdConfigurationData config = Stored;
    // Unlike the array above, this text cannot be parsed at all, and the exception must come
    // before a field is touched.
    EXPECT_THROW(config.LoadFromJson("{not json"), std::invalid_argument);
    EXPECT_EQ(config, Stored);
}

TEST_F(AdsTest, WithNothingStoredTheShippedConfigurationIsUsed) {
    Ads::AdsService& ads = start(Services::AdsBackfillMode::None);
    EXPECT_EQ(ads.ConfigData().Admob_Banner_AUID, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(ads.ConfigData().Admob_Rewarded_AUID, "ca-app-pub-3940256099942544/5224354917");
    // The network list must have been built from the same configuration that the service reports.
    EXPECT_EQ(ads.Choice().getInterstitialId(Ads::IAdType::Admob), ads.ConfigData().Admob_Interstitial_AUID);
}

TEST_F(AdsTest, ASettingReplacesAShippedId) {
    Framework::Settings::Set("AdmobRewardedId", "from-settings");
    // BuiltInConfiguration is static, so no service has to be started to see the setting take
    // effect.
    EXPECT_EQ(Ads::AdsService::BuiltInConfiguration().Admob_Rewarded_AUID, "from-settings");
}

TEST_F(AdsTest, AStoredConfigurationIsUsedAndOneThatDoesNotParseIsKeptButSkipped) {
    store(Stored.ToJsonString());
    Ads::AdsService ads;
    EXPECT_EQ(ads.GetConfiguration(), Stored);

    // The same service object is asked again, so this also shows that GetConfiguration reads the
    // preference at the call and does not hold on to its first answer.
    store("{garbage");
    EXPECT_EQ(ads.GetConfiguration(), Ads::AdsService::BuiltInConfiguration());
    EXPECT_EQ(logged("error: [Ad] Cannot parse latest configuration data"), 1u);
    EXPECT_EQ(stored(), "{garbage") << "the stored text is left as it was";
}

TEST_F(AdsTest, ARemoteUpdateReplacesOnlyTheIdsItHas) {
    store(Stored.ToJsonString());
    Ads::AdsService& ads = start(Services::AdsBackfillMode::None);
    // The empty banner id means "no new value": "banner-1" stays while the other two ids are
    // replaced, and the merged set is what gets stored.
    ads.OnUpdateData({"", "interstitial-2", "rewarded-2"});
    const AdConfigurationData expected{"banner-1", "interstitial-2", "rewarded-2"};
    EXPECT_EQ(ads.ConfigData(), expected);
    EXPECT_EQ(stored(), expected.ToJsonString());
    EXPECT_EQ(ads.Choice().getRewardedId(Ads::IAdType::Admob), "rewarded-2") << "the network list is rebuilt";

    // This marker is no configuration text, so any write by the second update would be noticed.
    store("untouched");
    ads.OnUpdateData({"", "", ""});
    EXPECT_EQ(stored(), "untouched") << "an update with no ids stores nothing";
    EXPECT_EQ(ads.ConfigData(), expected);
}

} // namespace
