#pragma once

#include <cstdint>

namespace Sdk {

// The games-services platform's leaderboard screen: a panel over the whole game with the title,
// the local player's best and a close button; back closes it too.
class LeaderboardPanel {
public:
    static constexpr const char* Title = "Leaderboard";

    // Needs a running App. A second call while one is up shows nothing new.
    static void Show(std::int64_t best);
};

} // namespace Sdk
