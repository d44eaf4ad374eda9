// The online services' stand-ins, seen from the real program as a person would see them.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

TEST(Services, RemindersAreScheduledWhileTheGameIsInTheBackground) {
    ProgramRun program("reminders");
    EXPECT_EQ(program.output("notifications"), "No reminders are scheduled.\n");
    ASSERT_EQ(program.run("frames 60\nbackground\nframes 2\nquit\n"), 0) << program.errors();
    const auto listed = lines(program.output("notifications"));
    ASSERT_EQ(listed.size(), 7u) << program.output("notifications");
    EXPECT_EQ(listed[0].rfind("0  Sunday 11:00  Pelmora: ", 0), 0u) << listed[0];
    EXPECT_EQ(listed[6].rfind("6  Saturday ", 0), 0u) << listed[6];

    // The next run plays in the foreground, where none of them may stay pending.
    program.start("frames 120\nstate up.json\nwait 600\n");
    ASSERT_TRUE(program.waitForFile("up.json"));
    EXPECT_EQ(program.output("notifications"), "No reminders are scheduled.\n");
    program.signal(SIGTERM);
    EXPECT_EQ(program.finish(), 0) << program.errors();
}

// The ad unit ids the AdMob stand-in was asked for, in order, as its log tells.
std::vector<std::string> adRequests(const std::string& log) {
    std::vector<std::string> units;
    const std::string mark = "AdMob: ad request for ";
    for (const auto& line : lines(log))
        if (line.rfind(mark, 0) == 0) units.push_back(line.substr(mark.size()));
    return units;
}

// The operator's ids reach the ads at start-up, and are kept for the next run even when its
// fetch brings nothing new.
TEST(Services, FetchedAdUnitIdsAreTheOnesTheAdsRequest) {
    ProgramRun program("remote-ads");
    std::ofstream(program.file("remote.json")) << R"({"admob_banner_id_android": "ca-app-pub-1/banner",
        "admob_interstitial_id_android": "ca-app-pub-1/interstitial", "admob_reward_id_android": "ca-app-pub-1/video"})";
    std::ofstream(program.file("fetch.json"))
        << R"({"RemoteConfigFile": "remote.json", "RemoteConfigLatencySeconds": 0})";
    ASSERT_EQ(program.run("frames 45\nquit\n", "--settings fetch.json"), 0) << program.errors();
    const std::vector<std::string> fetched = {"ca-app-pub-1/banner", "ca-app-pub-1/interstitial",
                                              "ca-app-pub-1/video"};
    auto requested = adRequests(program.errors());
    ASSERT_FALSE(requested.empty()) << program.errors();
    for (const auto& unit : requested)
        EXPECT_NE(std::find(fetched.begin(), fetched.end(), unit), fetched.end()) << unit << " requested";
    for (const auto& unit : fetched)
        EXPECT_NE(std::find(requested.begin(), requested.end(), unit), requested.end())
            << unit << " never requested";

    ASSERT_EQ(program.run("frames 45\nquit\n"), 0) << program.errors();
    EXPECT_EQ(adRequests(program.errors()), requested) << "the next run went back to the built-in ids";
}

} // namespace
