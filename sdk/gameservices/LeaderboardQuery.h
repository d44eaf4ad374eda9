#pragma once

#include <string>
#include <vector>

namespace Sdk {

// Which scores of a leaderboard to load.
struct LeaderboardQuery {
    enum class TimeScope { Today, Week, AllTime };

    std::string LeaderboardId;
    // Only these players' scores; empty: everyone's.
    std::vector<std::string> UserIds;
    TimeScope Scope = TimeScope::AllTime;
};

} // namespace Sdk
