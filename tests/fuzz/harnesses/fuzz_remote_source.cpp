// The remote-configuration source as the stand-in fetches it, at a clock from the input: the
// cache it then writes must be read back by the next run with the same values.
#include "FuzzSupport.h"

#include "engine/Json.h"
#include "sdk/FrameTimer.h"
#include "sdk/remoteconfig/RemoteConfigCloud.h"

#include <chrono>
#include <cstring>

// Calls complete at once here: the harness never runs a frame.
void Sdk::FrameTimer::after(float, std::function<void()> call) {
    call();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Clock = std::chrono::system_clock;
    Clock::rep ticks = 0;
    if (size >= sizeof ticks) std::memcpy(&ticks, data, sizeof ticks);
    const size_t skip = std::min(size, sizeof ticks);
    const auto source = FuzzSupport::FileWith("remote.json", FuzzSupport::Text(data + skip, size - skip));
    Sdk::RemoteConfigCloud::Options options;
    options.source = source;
    options.cacheFile = FuzzSupport::Folder() / "remoteconfig.json";
    options.clock = [ticks] { return Clock::time_point(Clock::duration(ticks)); };
    Sdk::RemoteConfigCloud first(options);
    first.FetchAsync(std::chrono::hours(12), [](Sdk::TaskOutcome) {});
    first.Activate();
    if (!std::filesystem::exists(options.cacheFile)) return 0;

    // What was written is read back: never kept aside as damaged, and served with the same
    // values while fresh (the same clock), the source gone.
    std::filesystem::remove(source);
    Sdk::RemoteConfigCloud second(options);
    if (std::filesystem::exists(options.cacheFile.string() + ".corrupt")) std::abort();
    second.FetchAsync(std::chrono::hours(12), [](Sdk::TaskOutcome) {});
    second.Activate();
    if (second.Info().LastFetchStatus != Sdk::LastFetchStatus::Success) return 0;
    const auto document = Engine::Json::Parse(FuzzSupport::Text(data + skip, size - skip));
    for (const auto& item : document.items()) {
        const auto a = first.GetValue(item.key()), b = second.GetValue(item.key());
        if (!a || !b || a->StringValue() != b->StringValue() || a->DoubleValue() != b->DoubleValue())
            std::abort();
    }
    return 0;
}
