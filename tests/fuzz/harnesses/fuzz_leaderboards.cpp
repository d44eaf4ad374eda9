// The bests the games-services stand-in keeps: the file read, and a best reported on top of it
// written, which must read back.
#include "FuzzSupport.h"

#include "sdk/gameservices/GamesPlatform.h"
#include "sdk/gameservices/LeaderboardPanel.h"

#include <cstring>

// Calls complete at once here: the harness never runs a frame.
void Sdk::FrameTimer::after(float, std::function<void()> call) {
    call();
}
void Sdk::LeaderboardPanel::Show(std::int64_t) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::int64_t score = 0;
    if (size >= sizeof score) std::memcpy(&score, data, sizeof score);
    const size_t skip = std::min(size, sizeof score);
    Sdk::GamesPlatform::Options options;
    options.signInSeconds = options.latencySeconds = 0;
    options.scoresFile =
        FuzzSupport::FileWith("leaderboards.json", FuzzSupport::Text(data + skip, size - skip));
    Sdk::GamesPlatform platform(options);
    platform.Authenticate([](bool) {});
    const auto before = platform.Bests();
    bool saved = false;
    platform.ReportScore(score, "board", [&saved](bool ok) { saved = ok; });
    const auto after = platform.Bests();
    if (!after || after->count("board") == 0) {
        if (saved) std::abort(); // reported as kept, but not read back
        return 0;
    }
    const std::int64_t best = after->at("board");
    if (best < 0) std::abort();
    const bool hadBest = before && before->count("board");
    if (saved && best < score) std::abort();
    if (hadBest && best < before->at("board")) std::abort();
    return 0;
}
