#pragma once

#include <chrono>

namespace Sdk {

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

// What the remote-configuration service says about its last fetch.
struct FetchInfo {
    Sdk::LastFetchStatus LastFetchStatus = Sdk::LastFetchStatus::NoFetchYet;
    Sdk::FetchFailureReason LastFetchFailureReason = Sdk::FetchFailureReason::None;
    // Until when fetches are refused; meaningful after a throttled fetch.
    std::chrono::system_clock::time_point ThrottledEndTime;
};

} // namespace Sdk
