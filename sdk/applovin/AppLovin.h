#pragma once

#include <string>

namespace Sdk {

// The AppLovin SDK stand-in: the operations the game uses, each for the default placement.
// Its reports are texts (holding markers such as "LOADEDINTER" among other characters) sent by
// the engine's messaging to the receiver object, method "onAppLovinEventReceived", on the frame
// loop. Loads and fill follow the settings with the prefix "Applovin" (see StandInBehaviour);
// served ads appear on the overlay as test ads.
class AppLovin {
public:
    static constexpr const char* EventMethod = "onAppLovinEventReceived";
    // Banner position codes: centred horizontally, at the bottom.
    static constexpr float HorizontalCenter = -10000;
    static constexpr float Bottom = -50000;

    // A key that is not 86 letters, digits or underscores is logged, as the SDK would.
    static void SetSdkKey(const std::string& sdkKey);
    static void InitializeSdk();
    // Only test ads are served whatever the text; anything but "true" is logged.
    static void SetTestAdsEnabled(const std::string& enabled);
    // The object name that receives the SDK's reports.
    static void SetUnityAdListener(const std::string& receiverName);

    // Shows the banner at a place given in position codes (the SDK loads it first).
    static void ShowAd(float x, float y);
    static void HideAd();
    static void PreloadInterstitial();
    static void ShowInterstitial();
    static void LoadRewardedInterstitial();
    static void ShowRewardedInterstitial();

    static const std::string& SdkKey();
};

} // namespace Sdk
