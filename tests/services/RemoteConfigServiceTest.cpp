/*
 * Runs the remote config service on a headless app against a simulated cloud and checks what a
 * fetch leaves behind: ad ids, stored preferences, the cache file and the log. A test describes
 * the cloud with cloud(), which writes the document to be fetched, and start() then drives the
 * service's routine for a second of frames. The ads callback collects what it is given in updates.
 * Time is the member now, which tests move by hand. Starts within one test share the data folder,
 * so a second start can meet the cache of the first.
 */
#include "ServicesFixture.h"

#include "framework/C.h"
#include "sdk/remoteconfig/RemoteConfigCloud.h"
#include "services/RemoteConfigService.h"

#include <chrono>
#include <map>

using Sdk::RemoteConfigCloud;
using Services::AdConfigurationData;
using Services::RemoteConfigService;

namespace {

namespace Keys = Framework::C;
using namespace std::chrono_literals;

class RemoteConfigTest : public ServicesTest {
protected:
    // Writes the document to remote.json at once, so a second call in the same test also changes
    // what options built earlier will fetch.
    RemoteConfigCloud::Options cloud(const std::string& fetched,
                                     RemoteConfigCloud::Answer answer = RemoteConfigCloud::Answer::Success) {
        RemoteConfigCloud::Options options;
        options.source = write("remote.json", fetched);
        options.answer = answer;
        // With now at midnight, these 90 minutes give the 01:30:00Z that the Throttled case
        // expects in the log.
        options.throttle = 90min;
        // Half a second is 15 frames of the fixture: longer than the wait(0.2f) that looks at the
        // service before its fetch completes, and shorter than the second that start() waits.
        options.latencySeconds = 0.5f;
        options.cacheFile = folder / "remoteconfig.json";
        // Reads now at the time of the call, not of the capture, so options built before a test
        // moves the clock still follow it.
        options.clock = [this] { return now; };
        return options;
    }
    // Started as G.Init starts it; the fetch has had time to complete.
    std::unique_ptr<RemoteConfigService> start(RemoteConfigCloud::Options options) {
        auto service = std::make_unique<RemoteConfigService>(std::make_unique<RemoteConfigCloud>(options));
        // Set before the routine starts, so that no update of the first fetch can be missed.
        service->SetUpdateAdsDataCallback(
            [this](const AdConfigurationData& data) { updates.push_back(data); });
        app.routines().start(service->Initialize(), {}, false);
        wait(1);
        return service;
    }
    // Leaves non-default values behind, so a test can tell an option that was kept from one that
    // was overwritten. The flush matters because storedInts() reads the file again.
    static void storeEarlierOptions() {
        auto& store = Engine::Preferences::instance();
        store.setString(Keys::PlayerPrefKeys::ApplovinSdkKey, "stored-key");
        store.setInt(Keys::PlayerPrefKeys::AdsBackfillMode, 1);
        store.setInt(Keys::Use_Padding_Banner_Key, 1);
        store.setInt(Keys::Padding_Banner_X_Value_Key, 15);
        store.setInt(Keys::Padding_Banner_Y_Value_Key, 15);
        store.flush();
    }
    // The store as the disk has it.
    static std::map<std::string, int> storedInts() {
        // Opening the store again on its own file replaces what is in memory, so a change that was
        // not flushed is missing from the result. Reads of the store after this call see the
        // disk's state too.
        auto& store = Engine::Preferences::instance();
        store.open(store.file());
        return store.ints();
    }

    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2030} / 1 / 1};
    // Grows over all starts of a test; a test that counts updates after a second start must clear
    // it or expect the sum.
    std::vector<AdConfigurationData> updates;
};

// One fetched document and what it must lead to. The fetched keys carry an _android ending, while
// the keys in ints are the names used in the store.
struct ApplyCase {
    const char* name;
    std::string fetched;
    AdConfigurationData ids;
    std::map<std::string, int> ints; // changes to the earlier options
    std::string sdkKey;
    std::vector<std::string> skipped;
};

void PrintTo(const ApplyCase& c, std::ostream* os) {
    *os << c.name;
}

class ApplyTest : public RemoteConfigTest, public ::testing::WithParamInterface<ApplyCase> {};

// Has no braces of its own: a case puts "{" in front and continues with a comma and more keys.
const std::string allIds = R"("admob_banner_id_android": "b", "admob_interstitial_id_android": "i",
    "admob_interstitial_id_mediation_android": "im", "admob_reward_id_android": "r",
    "admob_reward_id_mediation_android": "rm")";

// Starts from known options, applies one document and compares the service, the callback, the disk
// and the log with the case.
TEST_P(ApplyTest, FetchedValuesReachTheAdsServiceAndTheStore) {
    const ApplyCase& c = GetParam();
    storeEarlierOptions();
    // Taken before the start and overlaid with the case's changes, so the comparison also fails
    // when an option the case does not name was altered.
    auto expectedInts = storedInts();
    for (const auto& [key, value] : c.ints)
        expectedInts[key] = value;

    const auto service = start(cloud(c.fetched));

    EXPECT_TRUE(service->IsFetchDataCompleted());
    // Asserted rather than expected, since the next check reads updates[0]. A successful fetch of
    // an empty document counts as well: NothingFetched expects one update.
    ASSERT_EQ(updates.size(), 1u) << "the ads service hears of each successful fetch once";
    EXPECT_EQ(updates[0], c.ids);
    EXPECT_EQ(service->GetAdConfigurationData(), c.ids);
    EXPECT_EQ(storedInts(), expectedInts) << "flushed to disk";
    // Comes after storedInts() has opened the file again, so the key is checked as the disk has
    // it.
    EXPECT_EQ(Engine::Preferences::instance().getString(Keys::PlayerPrefKeys::ApplovinSdkKey), c.sdkKey);
    for (const auto& key : c.skipped)
        EXPECT_EQ(loggedMentioning("\"" + key + "\" is not"), 1) << key;
    // Together with the loop above this pins the exact set: one line for each listed key and no
    // further key skipped.
    EXPECT_EQ(loggedMentioning("; skipped"), long(c.skipped.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Fetched, ApplyTest,
    ::testing::Values(
        ApplyCase{"Plain",
                  "{" + allIds +
                      R"(, "use_ad_mediation_android": false, "applovin_sdk_key_android": "new-key",
                  "ads_backfill_mode_android": 0, "use_padding_banner_android": false,
                  "padding_banner_x_value_android": 20, "padding_banner_y_value_android": "30"})",
                  {"b", "i", "r"},
                  {{"ads_backfill_mode", 0},
                   {"use_padding_banner", 0},
                   {"padding_banner_x_value", 20},
                   {"padding_banner_Y_value", 30}},
                  "new-key",
                  {}},
        // The banner id has no mediation variant.
        ApplyCase{"Mediation",
                  "{" + allIds + R"(, "use_ad_mediation_android": "TRUE"})",
                  {"b", "im", "rm"},
                  {},
                  "stored-key",
                  {}},
        ApplyCase{"HalvesToEven",
                  R"({"ads_backfill_mode_android": 1.5, "padding_banner_x_value_android": 2.5,
                  "padding_banner_y_value_android": "-0.5"})",
                  {},
                  {{"ads_backfill_mode", 2}, {"padding_banner_x_value", 2}, {"padding_banner_Y_value", 0}},
                  "stored-key",
                  {}},
        ApplyCase{
            "EmptySdkKeyKeepsTheStoredOne", R"({"applovin_sdk_key_android": ""})", {}, {}, "stored-key", {}},
        ApplyCase{"NothingFetched", "{}", {}, {}, "stored-key", {}},
        // A value of the wrong type changes nothing, however much of it looks right; a mediation
        // switch that is not a boolean counts as off.
        ApplyCase{"WrongTypes",
                  R"({"use_ad_mediation_android": "maybe", "admob_banner_id_android": 42,
                  "admob_interstitial_id_android": "i", "admob_interstitial_id_mediation_android": "im",
                  "applovin_sdk_key_android": true, "ads_backfill_mode_android": "2 modes",
                  "use_padding_banner_android": 2, "padding_banner_x_value_android": [1],
                  "padding_banner_y_value_android": 1e12})",
                  {"", "i", ""},
                  {},
                  "stored-key",
                  {"use_ad_mediation_android", "admob_banner_id_android", "applovin_sdk_key_android",
                   "ads_backfill_mode_android", "use_padding_banner_android",
                   "padding_banner_x_value_android", "padding_banner_y_value_android"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, NothingIsKnownBeforeAFetchCompletes) {
    // Built by hand because start() would wait past the end of the fetch.
    auto service = std::make_unique<RemoteConfigService>(std::make_unique<RemoteConfigCloud>(
        cloud(R"({"admob_banner_id_android": "b", "more_game_link_android": "https://more"})")));
    app.routines().start(service->Initialize(), {}, false);
    // Six frames, 0.2 s, fall short of the 0.5 s latency; the 15 frames waited further down bring
    // the total to 0.7 s, past it.
    wait(0.2f);
    EXPECT_FALSE(service->IsFetchDataCompleted());
    EXPECT_EQ(service->GetAdConfigurationData(), AdConfigurationData{});
    EXPECT_EQ(service->GetMoreGameLink(), "");
    wait(0.5f);
    EXPECT_TRUE(service->IsFetchDataCompleted());
    EXPECT_EQ(service->GetMoreGameLink(), "https://more");
}

// An answer of the cloud and the complete log it must produce, in order.
struct OutcomeCase {
    RemoteConfigCloud::Answer answer;
    std::vector<std::string> logs;
};

// Names the case by its last log line, so logs must not be empty.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.logs.back();
}

class OutcomeTest : public RemoteConfigTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Whatever the cloud answers short of success leaves the game as it was.
TEST_P(OutcomeTest, AFetchThatDoesNotSucceedChangesNothing) {
    // The fetched document would change both an id and the backfill mode (1 to 2) if it were
    // applied, so an unchanged store shows that it was not.
    storeEarlierOptions();
    const auto before = storedInts();
    const auto service = start(
        cloud(R"({"admob_banner_id_android": "b", "ads_backfill_mode_android": 2})", GetParam().answer));
    // Compares the whole log, so an extra line fails the test as much as a missing one.
    EXPECT_EQ(logged, GetParam().logs);
    EXPECT_FALSE(service->IsFetchDataCompleted());
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(storedInts(), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "remoteconfig.json")) << "nothing to cache";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OutcomeTest,
    ::testing::Values(OutcomeCase{RemoteConfigCloud::Answer::Throttled,
                                  {"Fetch encountered an error.",
                                   "Fetch throttled until 2030-01-01T01:30:00Z"}},
                      OutcomeCase{RemoteConfigCloud::Answer::Pending,
                                  {"Fetch completed successfully!", "Latest Fetch call still pending."}},
                      OutcomeCase{RemoteConfigCloud::Answer::Failed,
                                  {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
                      OutcomeCase{RemoteConfigCloud::Answer::Canceled, {"Fetch canceled."}}));

TEST_F(RemoteConfigTest, AnUnreadableFetchedFileFailsTheFetchAndIsLogged) {
    // The document ends after the colon. The cloud's answer is still Success, so the failure can
    // only come from reading the file.
    const auto service = start(cloud("{\"admob_banner_id_android\": "));
    EXPECT_FALSE(service->IsFetchDataCompleted());
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(loggedMentioning("remote.json is not a JSON object"), 1);
    EXPECT_EQ(loggedMentioning("Fetch failed for unknown reason"), 1);
}

TEST_F(RemoteConfigTest, AMissingPrerequisiteIsRepairedFirstAnUnavailableServiceNeverFetches) {
    auto options = cloud(R"({"admob_banner_id_android": "b"})");
    options.availability = RemoteConfigCloud::Availability::Repairable;
    // The service returned here is destroyed at once; the checks need only updates, which belongs
    // to the fixture.
    start(options);
    ASSERT_EQ(updates.size(), 1u) << "fetched once repaired";
    EXPECT_EQ(updates[0].Admob_Banner_AUID, "b");

    // Without this the update of the repaired start would still be there and the emptiness check
    // below would fail.
    updates.clear();
    options.availability = RemoteConfigCloud::Availability::Unavailable;
    const auto unavailable = start(options);
    EXPECT_TRUE(updates.empty());
    EXPECT_FALSE(unavailable->IsFetchDataCompleted());
    EXPECT_EQ(loggedMentioning("could not resolve all dependencies: unavailable (other)"), 1);
}

// The cache outlives the run: within a day the next run is served what was fetched, even when
// the operator has changed the values since; after a day it fetches again.
TEST_F(RemoteConfigTest, AFetchWithinADayIsServedFromTheCacheOfAnEarlierRun) {
    start(cloud(R"({"admob_banner_id_android": "first"})"));
    // Overwrites remote.json after the first start has fetched "first", so the cache and the cloud
    // now disagree and the id tells which of them served a start.
    auto options = cloud(R"({"admob_banner_id_android": "second"})");

    // The cache is 23 hours old at the second start and 25 at the third. That the third gets
    // "second" shows the age runs from the fetch, not from the last use of the cache, which was
    // only 2 hours before.
    now += 23h;
    start(options);
    now += 2h;
    start(options);
    // A start served from the cache calls the ads callback too, hence three updates for two
    // fetches.
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[1].Admob_Banner_AUID, "first");
    EXPECT_EQ(updates[2].Admob_Banner_AUID, "second");

    // A clock set back makes the cache look as if it came from the future: fetched again.
    write("remote.json", R"({"admob_banner_id_android": "third"})");
    // The clock now stands 23 hours before the first start, while the newest cache was made 25
    // hours after it.
    now -= 48h;
    start(options);
    EXPECT_EQ(updates.back().Admob_Banner_AUID, "third");
}

// What the cache writer writes, its reader reads: no start finds a cache it must keep aside.
TEST_F(RemoteConfigTest, TheCacheOfAnyClockAndAnyFetchedDocumentReadsBack) {
    // The loop wraps the number in MaxDepth - 1 arrays and the object around "deep" adds the last
    // level. With a bound of 3 the document would be {"deep": [[1]]}.
    std::string deepest = "1";
    for (int level = 1; level < Engine::Json::MaxDepth; ++level)
        deepest = "[" + deepest + "]";
    struct Case {
        const char* name;
        std::chrono::system_clock::time_point clock;
        std::string fetched;
    };
    // The last case copies now here, before the loop below changes it, so it runs at the fixture's
    // 2030 and not at the clock's last time.
    const Case cases[] = {
        {"a clock before 1970", std::chrono::sys_days{std::chrono::year{1969} / 7 / 20}, "{}"},
        {"the clock's last time", std::chrono::system_clock::time_point::max(), "{}"},
        {"a document nested to the bound", now, R"({"deep": )" + deepest + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the cache of the previous case, so that the first start below has to write one
        // under this clock and the second has to read it.
        std::filesystem::remove(folder / "remoteconfig.json");
        // The log is shared by the cases; a line left from one would be blamed on the next.
        logged.clear();
        now = c.clock;
        start(cloud(c.fetched));
        start(cloud(c.fetched));
        EXPECT_EQ(loggedMentioning("is damaged"), 0);
        EXPECT_FALSE(std::filesystem::exists(folder / "remoteconfig.json.corrupt"));
    }
}

// The parameter is the raw text of a cache file that cannot be used.
class DamagedCacheTest : public RemoteConfigTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedCacheTest, IsKeptAsideAndTheFetchGoesToTheCloud) {
    // Must be in place before the start, since the service is expected to find it there.
    write("remoteconfig.json", GetParam());
    start(cloud(R"({"admob_banner_id_android": "b"})"));
    EXPECT_EQ(loggedMentioning("is damaged; it is kept aside"), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "remoteconfig.json.corrupt"));
    // The id can only have come from the cloud, as none of the damaged caches contains it.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Admob_Banner_AUID, "b");
    EXPECT_TRUE(std::filesystem::exists(folder / "remoteconfig.json")) << "a new cache in its place";
}

// Covers a file cut short, times out of range on both sides and, last, a time of 0 whose values
// are a list instead of an object.
INSTANTIATE_TEST_SUITE_P(
    Caches, DamagedCacheTest,
    ::testing::Values("{\"source\": 3",
                      // Times no clock holds; the second, within the year 3000, was found by fuzzing.
                      R"({"source": "", "fetched_at": 9223372036854775807, "values": {}})",
                      R"({"source": "", "fetched_at": 17980461408016, "values": {}})",
                      R"({"source": "", "fetched_at": -1, "values": {}})",
                      R"({"source": "", "fetched_at": 0, "values": [1, 2]})"));

} // namespace
