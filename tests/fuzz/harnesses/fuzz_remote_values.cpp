// Fetched remote-configuration values, as the stand-in keeps them between runs: the cache file
// read back, activated, and every key the game reads taken in every type.
#include "FuzzSupport.h"

#include "framework/C.h"
#include "sdk/FrameTimer.h"
#include "sdk/remoteconfig/RemoteConfigCloud.h"

// No call completes later here: the harness never runs a frame.
void Sdk::FrameTimer::after(float, std::function<void()>) {}

namespace {
const char* const keys[] = {
    Framework::C::Admob_Banner_Id_Key,
    Framework::C::Admob_Interstitial_Id_Key,
    Framework::C::Admob_Reward_Id_Key,
    Framework::C::Admob_Interstitial_Id_Mediation_Key,
    Framework::C::Admob_Reward_Id_Mediation_Key,
    Framework::C::Use_Ad_Mediation_Key,
    Framework::C::Applovin_Sdk_Key_Key,
    Framework::C::Ads_Backfill_Mode_Key,
    Framework::C::Use_Padding_Banner_Remote_Key,
    Framework::C::Padding_Banner_X_Value_Remote_Key,
    Framework::C::Padding_Banner_Y_Value_Remote_Key,
    Framework::C::More_Game_Link_Key,
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Sdk::RemoteConfigCloud::Options options;
    options.cacheFile = FuzzSupport::FileWith("remoteconfig.json", FuzzSupport::Text(data, size));
    Sdk::RemoteConfigCloud cloud(options);
    cloud.Activate();
    for (const char* key : keys)
        if (const auto value = cloud.GetValue(key)) {
            (void)value->StringValue();
            (void)value->BooleanValue();
            (void)value->DoubleValue();
        }
    return 0;
}
