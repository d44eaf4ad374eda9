// The online services' stand-ins, seen from the real program as a person would see them.

#include "ProgramRun.h"

#include <gtest/gtest.h>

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
}

} // namespace
