/*
 * Drives the helper with fake back-ends that write into one shared journal, so a single comparison
 * shows which back-ends were called and in what order. Back-ends are added first, then the helper
 * is initialised, then events are logged; a second test checks that any other order ends in a
 * logic_error. The last tests take the parameter list on its own: its order, a repeated key and
 * the text of its values.
 */
#include "analytics/TrackingHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Analytics::Parameters;
using Analytics::TrackingHelper;

namespace {
// Writes what reaches it into a journal shared between back-ends, so the fan-out order shows.
class RecordingAnalytic : public Analytics::IAnalytic {
public:
    // The journal is held by reference and must outlive the back-end; the tests declare it before
    // the helper, so it is destroyed after it.
    RecordingAnalytic(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}
    void Init() override { _journal.push_back(_name + " init"); }
    void LogEvent(const std::string& eventName) override { _journal.push_back(_name + " " + eventName); }
    void LogEvent(const std::string& eventName, const Parameters& parameters) override {
        // Only the number of parameters is kept, so one parameter on event "P" reads "a P +1".
        _journal.push_back(_name + " " + eventName + " +" + std::to_string(parameters.size()));
    }

private:
    std::string _name;
    std::vector<std::string>& _journal;
};
} // namespace

TEST(TrackingHelper, FansOutInOrderAfterInitAndKeepsOneCopyOfABackEnd) {
    std::vector<std::string> journal;
    TrackingHelper helper;
    auto first = std::make_shared<RecordingAnalytic>("a", journal);
    helper.AddAnalytic(first);
    helper.AddAnalytic(std::make_shared<RecordingAnalytic>("b", journal));
    // Adding the same pointer again must change nothing, or each "a" entry would appear twice.
    helper.AddAnalytic(first);

    helper.Init();
    // A second Init must not reach the back-ends: the journal expects one init entry for each.
    helper.Init();
    helper.LogEvent("E");
    helper.LogEvent("P", Parameters{{"K", 1}});

    EXPECT_EQ(journal, (std::vector<std::string>{"a init", "b init", "a E", "b E", "a P +1", "b P +1"}));
}

TEST(TrackingHelper, RefusesEventsBeforeInitAndBackEndsAfterIt) {
    std::vector<std::string> journal;
    TrackingHelper helper;
    EXPECT_THROW(helper.LogEvent("E"), std::logic_error);
    EXPECT_THROW(helper.LogEvent("E", {}), std::logic_error);
    helper.Init();
    EXPECT_THROW(helper.AddAnalytic(std::make_shared<RecordingAnalytic>("late", journal)), std::logic_error);
    EXPECT_TRUE(journal.empty());
}

TEST(TrackingParameters, SettingAKeyAgainReplacesItsValueInPlace) {
    // The second "A" overwrites 1 with 2.5 but keeps the first place, leaving two entries in the
    // order A, B.
    Parameters parameters{{"A", 1}, {"B", "x"}, {"A", 2.5}};
    ASSERT_EQ(parameters.size(), 2u);
    auto it = parameters.begin();
    EXPECT_EQ(it->first, "A");
    EXPECT_EQ(Parameters::Text(it->second), "2.5");
    EXPECT_EQ((++it)->first, "B");
}

TEST(TrackingParameters, TextOfEachValueType) {
    struct Case {
        Analytics::ParameterValue value;
        const char* text;
    };
    // 1 << 40 needs more than 32 bits, so a narrowed value would show. 0.4f must not print the
    // extra digits it gains when widened to double.
    const Case cases[] = {
        {std::int32_t{-7}, "-7"},
        {std::int64_t{1} << 40, "1099511627776"},
        {std::uint32_t{7}, "7"},
        {1.0f, "1"},
        {0.4f, "0.4"},
        {2.25, "2.25"},
        {std::string("Beginner_2_17"), "Beginner_2_17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parameters::Text(c.value), c.text);
}
